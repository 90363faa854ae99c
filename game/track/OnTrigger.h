#pragma once
// The common level volume. A plain OnTrigger reacts to the player's car by its triggerType:
// boosters push the car and flash the screen, checkpoints chime, finish points raise the
// level-complete notification and AutoSteerOff volumes switch the steering assist off; every
// other type does nothing. Each subclass replaces this reaction with its own. Volumes stay
// active, so every later entry acts again.
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class OnTrigger : public Behaviour, public TriggerListener {
public:
    enum class TriggerType {
        Booster = 0,
        Checkpoint = 1,
        CameraChange = 2,
        FinishPoint = 3,
        ResetBike = 4,
        Flip = 5,
        Coins = 6,
        CameraSlopeAngle = 7,
        AutoSteerOff = 8,
        AutoSteerOn = 9,
        None = 10,
    };

    /// A booster doubles a car's speed up to this (m/s) and adds a tenth above it.
    static constexpr float kBoosterDoublingUpToMetresPerSecond = 50;

    TriggerType triggerType = TriggerType::Booster;

    static void Describe(FieldTable<OnTrigger>& t) { DescribeTriggerType(t); }

protected:
    /// Registers triggerType; every subclass calls it from its own Describe.
    template <class T>
    static void DescribeTriggerType(FieldTable<T>& t) {
        t.Field("triggerType", static_cast<TriggerType T::*>(&T::triggerType));
    }

    void OnTriggerEntered(const TriggerContact& contact) override;

private:
    void Boost();
};

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::OnTrigger::TriggerType> {
    using T = game::OnTrigger::TriggerType;
    static constexpr std::pair<std::string_view, T> names[] = {{"Booster", T::Booster},
                                                               {"Checkpoint", T::Checkpoint},
                                                               {"CameraChange", T::CameraChange},
                                                               {"FinishPoint", T::FinishPoint},
                                                               {"ResetBike", T::ResetBike},
                                                               {"Flip", T::Flip},
                                                               {"Coins", T::Coins},
                                                               {"CameraSlopeAngle", T::CameraSlopeAngle},
                                                               {"AutoSteerOff", T::AutoSteerOff},
                                                               {"AutoSteerOn", T::AutoSteerOn},
                                                               {"None", T::None}};
};
}  // namespace bw
