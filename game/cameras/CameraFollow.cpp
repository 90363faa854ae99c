/*
 * Picks up the car once, at the first frame, then eases position and rotation towards it in
 * SmoothFollow. ChangeOffset only swaps the goal, so a new view glides in through the same easing
 * instead of cutting.
 */
#include "game/cameras/CameraFollow.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/SceneObject.h"
#include "game/cameras/CurrentCar.h"

namespace bw::game {

void CameraFollow::OnFirstFrame() {
    if (Transform* car = CurrentCarTransform("CameraFollow on '" + object().name + "'")) target = car;
    orignalOffset = offset;
}

void CameraFollow::OnAfterFrame() {
    if (target) SmoothFollow();
}

void CameraFollow::ChangeOffset(CameraViewPosition cameraView) {
    switch (cameraView) {
        case CameraViewPosition::FrontView:
            offset = frontViewoffset;
            break;
        case CameraViewPosition::SideView:
            offset = sideViewoffset;
            break;
        case CameraViewPosition::RearView:
            offset = orignalOffset;
            break;
    }
}

void CameraFollow::SmoothFollow() {
    if (!target) return;
    const float dt = clock().DeltaTime();
    // With smoothSpeed 0.1 and a 0.02 s frame this is 0.1 * 0.04 = 0.004, so 0.4 percent of the
    // gap closes in that frame.
    const float share = smoothSpeed * std::clamp(2 * dt, 0.0f, 1.0f);
    const Vec3 goal = target->Position();
    // The share is clamped again because a large smoothSpeed could push it past 1.
    const Vec3 position = Lerp(transform().Position(), goal + offset, std::clamp(share, 0.0f, 1.0f));
    Quat rotation = transform().Rotation();
    if ((goal - position).LengthSquared() > 1e-12f)  // on the car itself there is nothing to face
        rotation =
            Slerp(rotation, Quat::LookRotation(goal - position), std::clamp(2 * share * dt, 0.0f, 1.0f));
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace bw::game
