#pragma once
// On the player's car: touching a parking obstacle ("hurdels") fails the level, as sinking does,
// after a moment for the crash to be heard.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/physics/TriggerListener.h"

namespace bw::game {

class ParkingHandler final : public Behaviour, public TriggerListener {
public:
    static constexpr float kFailDelaySeconds = 1.5f;

    static void Describe(FieldTable<ParkingHandler>& t) {
        t.Method("FailOnCollide", &ParkingHandler::FailOnCollide);
    }

protected:
    void OnTriggerEntered(const TriggerContact& contact) override;

private:
    void FailOnCollide();
};

}  // namespace bw::game
