#pragma once
// A free-look camera rig, on the camera's object: it circles a pivot heightMetres above its target
// at distanceMetres and looks at it. A finger (the mouse is finger 0) dragged across the screen
// turns it: sideways turns the yaw by degreesPerPixel, up the screen looks up (lowers the pitch),
// within the pitch limits. Fingers that come down on the UI, or on the stick of the HumanoidInput
// on the target's object, are left alone. The view turns toward the asked angles and the pivot
// follows the target with smoothing. Runs after every OnFrame, once the figure has moved.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace bw {

class OrbitLookRig final : public Behaviour {
public:
    Handle<Transform> target;   // set it with SetTarget
    float distanceMetres = 4;   // from the pivot
    float heightMetres = 1.5f;  // of the pivot above the target's origin
    float yawDegrees = 0;       // asked yaw around the pivot: 0 looks along +Z, positive turns right
    float pitchDegrees = 15;    // asked pitch: positive looks down on the pivot from above
    float minPitchDegrees = -30;
    float maxPitchDegrees = 70;
    float degreesPerPixel = 0.25f;  // drag sensitivity
    float lookSmoothing = 12;       // per second, how fast the view turns to the asked angles; 0: at once
    float followSmoothing = 10;     // per second, how fast the pivot catches up with the target; 0: at once

    static void Describe(FieldTable<OrbitLookRig>& t);

    /// Looks at this target from now on, from behind it (yaw along its heading), placed at once
    /// without smoothing. Null stops following.
    void SetTarget(Transform* newTarget);
    void SetTarget(SceneObject& newTarget) { SetTarget(&newTarget.transform()); }

    /// Turns the asked view by these degrees, as a drag would; the pitch stays within its limits.
    void Look(float yawDeltaDegrees, float pitchDeltaDegrees);
    /// The yaw and pitch the camera shows now (smoothed toward the asked ones).
    float ShownYawDegrees() const { return shownYaw_; }
    float ShownPitchDegrees() const { return shownPitch_; }
    /// Where the camera goes once smoothing has caught up.
    Vec3 RestingPosition() const;

protected:
    void OnCreated() override;
    void OnAfterFrame() override;

private:
    void FollowDrag();
    bool IsClaimedElsewhere(int touchId, Vec2 position) const;
    Vec3 PivotOf(const Transform& t) const { return t.Position() + Vec3{0, heightMetres, 0}; }

    Vec3 pivot_{};
    float shownYaw_ = 0, shownPitch_ = 0;
    int lookFinger_ = -1;
    bool snapNext_ = true;  // the first placement after a new target skips smoothing
};

}  // namespace bw
