#pragma once
// Placement of a scene object: local position, rotation and scale relative to its parent.
// World values are derived from the parent chain when asked for.
#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/core/math/Quat.h"
#include "engine/core/math/Vec3.h"

namespace bw {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& object() const { return owner_; }
    Transform* Parent() const;
    const LifeToken& Life() const;  // a transform lives and dies with its object

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    Vec3 LocalEuler() const { return localRotation_.ToEuler(); }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        ++changes_;
    }
    void SetLocalRotation(Quat q) {
        localRotation_ = q.Normalized();
        ++changes_;
    }
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Quat::FromEuler(degrees)); }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        ++changes_;
    }

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 Euler() const { return Rotation().ToEuler(); }
    /// World scale as far as a scale can be read through rotated parents (exact without skew).
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);
    void SetEuler(Vec3 worldDegrees) { SetRotation(Quat::FromEuler(worldDegrees)); }
    void SetPositionAndRotation(Vec3 world, Quat worldRotation);

    Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
    Vec3 Right() const { return Rotation() * Vec3::Right(); }
    Vec3 Up() const { return Rotation() * Vec3::Up(); }

    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// Turns by Euler degrees about the object's own axes.
    void Rotate(Vec3 localDegrees) { SetLocalRotation(localRotation_ * Quat::FromEuler(localDegrees)); }
    void RotateAround(Vec3 worldPoint, Vec3 worldAxis, float degrees);
    void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
    Vec3 InverseTransformDirection(Vec3 world) const { return Rotation().Inverse() * world; }

    /// Position, rotation and scale in world space, from one walk up the parent chain.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    Pose WorldPose() const;

    /// A stamp of this transform's placement and its parents': it differs whenever any of them was
    /// moved, turned, scaled or re-parented since it was read, so a world pose can be kept until then.
    std::uint64_t ChainStamp() const;
    /// Counts as a change of placement (the object went under another parent).
    void MarkReparented() { ++changes_; }

private:
    SceneObject& owner_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_ = Vec3::One();
    std::uint32_t changes_ = 0;  // every write to the local placement
};

}  // namespace bw
