#pragma once
// A smoothed follow camera: after everything has moved each frame it closes part of the way to the
// current car plus a fixed world offset and turns towards the car. Camera volumes swap the offset
// for a front or side view and back.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/cameras/CameraViewPosition.h"

namespace bw::game {

class CameraFollow final : public Behaviour {
public:
    Handle<Transform> target;  // replaced by the current car at the first frame
    Vec3 offset;               // metres from the car in world axes; it does not turn with the car
    Vec3 sideViewoffset, frontViewoffset;
    Vec3 orignalOffset;        // working: the offset at the first frame, which the rear view restores
    float smoothSpeed = 0.1f;  // scales the share of the way closed per frame

    static void Describe(FieldTable<CameraFollow>& t) {
        t.Field("target", &CameraFollow::target);
        t.Field("offset", &CameraFollow::offset);
        t.Field("sideViewoffset", &CameraFollow::sideViewoffset);
        t.Field("frontViewoffset", &CameraFollow::frontViewoffset);
        t.Field("smoothSpeed", &CameraFollow::smoothSpeed);
    }

    void ChangeOffset(CameraViewPosition cameraView);
    void SmoothFollow();

protected:
    void OnFirstFrame() override;
    void OnAfterFrame() override;
};

}  // namespace bw::game
