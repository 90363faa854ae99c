/*
 * Derives world placement from local values by following the owner objects' parent links. World
 * reads recurse to the root through WorldPose and keep no result. World setters convert into the
 * parent's space and hand over to the local setters, which bump the change count that ChainStamp
 * mixes in.
 */
#include "engine/core/Transform.h"

#include "engine/core/SceneObject.h"

namespace bw {
namespace {

// A zero scale axis gives 0 rather than infinity or NaN, so a point brought into a flattened space
// lands at 0 on that axis.
Vec3 SafeDivide(Vec3 a, Vec3 b) {
    auto div = [](float x, float y) { return y != 0 ? x / y : 0.0f; };
    return {div(a.x, b.x), div(a.y, b.y), div(a.z, b.z)};
}

}  // namespace

Transform* Transform::Parent() const {
    SceneObject* p = owner_.Parent();
    return p ? &p->transform() : nullptr;
}

const LifeToken& Transform::Life() const {
    return owner_.Life();
}

Transform::Pose Transform::WorldPose() const {
    const Transform* p = Parent();
    if (!p) return {localPosition_, localRotation_, localScale_};
    Pose up = p->WorldPose();
    // Scale first, then rotation, then offset. With a parent at (10,0,0), scale 2, yawed 90
    // degrees, local (0,0,1) becomes (0,0,2), then (2,0,0), then (12,0,0).
    return {up.position + up.rotation * Scale(up.scale, localPosition_),
            (up.rotation * localRotation_).Normalized(), Scale(up.scale, localScale_)};
}

std::uint64_t Transform::ChainStamp() const {
    // Mixing in each level's address tells one chain from another with the same counts.
    std::uint64_t stamp = 0;
    for (const Transform* t = this; t; t = t->Parent())
        stamp = stamp * 0x100000001b3ull ^ (std::uint64_t(t->changes_) + reinterpret_cast<std::uintptr_t>(t));
    return stamp;
}

Vec3 Transform::Position() const {
    return WorldPose().position;
}
Quat Transform::Rotation() const {
    return WorldPose().rotation;
}
Vec3 Transform::LossyScale() const {
    return WorldPose().scale;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = Parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(Quat world) {
    const Transform* p = Parent();
    // World is parent times local, so the parent's inverse has to stand on the left.
    SetLocalRotation(p ? p->Rotation().Inverse() * world : world);
}

void Transform::SetPositionAndRotation(Vec3 world, Quat worldRotation) {
    SetPosition(world);
    SetRotation(worldRotation);
}

void Transform::RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees) {
    Quat turn = Quat::AngleAxis(degrees, worldAxis);
    SetPosition(worldPoint + turn * (Position() - worldPoint));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
    Vec3 dir = worldTarget - Position();
    if (dir.LengthSquared() < 1e-12f) return;  // looking at itself keeps the current facing
    SetRotation(Quat::LookRotation(dir, worldUp));
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    Pose w = WorldPose();
    return w.position + w.rotation * Scale(w.scale, local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Pose w = WorldPose();
    // Undoes WorldPose's steps in reverse order: offset, rotation, scale.
    return SafeDivide(w.rotation.Inverse() * (world - w.position), w.scale);
}

}  // namespace bw
