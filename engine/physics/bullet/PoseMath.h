#pragma once
// Poses of colliders and bodies as the physics world places them.
#include <cmath>
#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/bullet/BulletMath.h"

namespace bw {

/// Exact comparison: poses are compared with what was read from the same transforms before, so
/// any difference at all is a move.
inline bool SamePose(const Transform::Pose& a, const Transform::Pose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

/// The pose of `object` in the frame of its ancestor `base` (metres along base's rotated axes),
/// composed from the local transforms as Transform::WorldPose does, from `base` with `baseWorldScale`.
/// Empty when `base` is not `object` or one of its ancestors.
inline std::optional<Transform::Pose> PoseRelativeTo(const SceneObject& object, const SceneObject& base,
                                                     Vec3 baseWorldScale) {
    if (&object == &base) return Transform::Pose{Vec3::Zero(), Quat::Identity(), baseWorldScale};
    const SceneObject* parent = object.Parent();
    if (!parent) return std::nullopt;
    std::optional<Transform::Pose> up = PoseRelativeTo(*parent, base, baseWorldScale);
    if (!up) return std::nullopt;
    const Transform& t = object.transform();
    return Transform::Pose{up->position + up->rotation * Scale(up->scale, t.LocalPosition()),
                           (up->rotation * t.LocalRotation()).Normalized(), Scale(up->scale, t.LocalScale())};
}

/// Where a collider's shape sits: its object's pose moved by the collider's centre offset.
inline Vec3 ShapeCentre(const Transform::Pose& pose, Vec3 centre) {
    return pose.position + pose.rotation * Scale(pose.scale, centre);
}

/// Bullet places a body by its centre of mass; the object sits at an offset from it.
inline btTransform BodyTransform(const Transform::Pose& objectPose, Vec3 centreOfMass) {
    return ToBullet(ShapeCentre(objectPose, centreOfMass), objectPose.rotation);
}

inline Vec3 Abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace bw
