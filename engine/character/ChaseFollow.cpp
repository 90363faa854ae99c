/*
 * Each frame the target's forward is flattened to a ground heading and remembered, RestingPosition
 * turns that heading into a goal, and the object moves and turns part of the way there. The
 * heading has to be refreshed before RestingPosition is called, since that reads the stored one.
 */
#include "engine/character/ChaseFollow.h"

#include "engine/character/Smoothing.h"
#include "engine/core/Clock.h"

namespace bw {
namespace {

// A heading shorter than this along the ground is too steep to tell where "behind" is.
constexpr float kMinHeadingLength = 0.1f;

}  // namespace

void ChaseFollow::Describe(FieldTable<ChaseFollow>& t) {
    t.Field("target", &ChaseFollow::target);
    t.Field("distanceMetres", &ChaseFollow::distanceMetres);
    t.Field("heightMetres", &ChaseFollow::heightMetres);
    t.Field("lookAtHeightMetres", &ChaseFollow::lookAtHeightMetres);
    t.Field("positionSmoothing", &ChaseFollow::positionSmoothing);
    t.Field("rotationSmoothing", &ChaseFollow::rotationSmoothing);
}

Vec3 ChaseFollow::RestingPosition() const {
    const Transform* t = target.Get();
    if (!t) return transform().Position();
    // With the target at the origin, heading (0, 0, 1), distance 4 and height 2, this gives (0, 2,
    // -4).
    return t->Position() - lastHeading_ * distanceMetres + Vec3{0, heightMetres, 0};
}

void ChaseFollow::OnAfterFrame() {
    const Transform* t = target.Get();
    if (!t) return;
    Vec3 heading = t->Forward();
    heading.y = 0;
    if (heading.Length() >= kMinHeadingLength) lastHeading_ = heading.Normalized();

    const float seconds = clock().DeltaTime();
    const Vec3 position =
        Lerp(transform().Position(), RestingPosition(), SmoothingShare(positionSmoothing, seconds));
    const Vec3 lookAt = t->Position() + Vec3{0, lookAtHeightMetres, 0};
    // Aimed from the smoothed position, not the resting one, so the target is faced from where the
    // camera really stands this frame.
    const Quat facing = Quat::LookRotation(lookAt - position);
    const Quat rotation = Slerp(transform().Rotation(), facing, SmoothingShare(rotationSmoothing, seconds));
    transform().SetPositionAndRotation(position, rotation);
}

}  // namespace bw
