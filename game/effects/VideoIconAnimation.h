#pragma once
// A video icon wiggling without end: a turn one way, back, the other way, back, each step in
// animSpeed seconds. Interface rects are drawn unrotated, so the wiggle shows on 3D objects.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class VideoIconAnimation final : public Behaviour {
public:
    float animSpeed = 0.2f;   // seconds per step
    int rotationAmount = 10;  // degrees

    static void Describe(FieldTable<VideoIconAnimation>& t) {
        t.Field("animSpeed", &VideoIconAnimation::animSpeed);
        t.Field("rotationAmount", &VideoIconAnimation::rotationAmount);
    }

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
