#pragma once
// A camera-slope cue that levels still carry. It reacts to nothing; its values are kept for the
// documents that set them.
#include "game/track/OnTrigger.h"

namespace bw::game {

class SlopAngleTrigger final : public OnTrigger {
public:
    float cameraAngle = 10;  // degrees
    float switchTime = 2;    // seconds

    static void Describe(FieldTable<SlopAngleTrigger>& t) {
        DescribeTriggerType(t);
        t.Field("cameraAngle", &SlopAngleTrigger::cameraAngle);
        t.Field("switchTime", &SlopAngleTrigger::switchTime);
    }

protected:
    /// Replaces the plain volume's reaction with none, whatever its type.
    void OnTriggerEntered(const TriggerContact&) override {}
};

}  // namespace bw::game
