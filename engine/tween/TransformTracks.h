#pragma once
// The tracks of tweens that move, turn, scale or shake a Transform.
#include "engine/core/Transform.h"
#include "engine/tween/TweenTrack.h"

namespace bw {

/// Position, scale or Euler angles of a Transform, blended straight from the start to the end
/// (Euler angles this way turn the full way: 0 to 720 spins twice).
class TransformVec3Track final : public TweenTrack {
public:
    using Getter = Vec3 (Transform::*)() const;
    using Setter = void (Transform::*)(Vec3);
    TransformVec3Track(Transform& transform, Getter get, Setter set, Vec3 end)
        : transform_(transform), get_(get), set_(set), end_(end) {}

    void Capture() override { start_ = (transform_.*get_)(); }
    void Apply(float eased) override { (transform_.*set_)(Mix(start_, end_, eased)); }

private:
    Transform& transform_;
    Getter get_;
    Setter set_;
    Vec3 start_{}, end_;
};

/// World or local rotation of a Transform, turned the shortest way to the end orientation.
class ShortestRotationTrack final : public TweenTrack {
public:
    using Getter = Quat (Transform::*)() const;
    using Setter = void (Transform::*)(Quat);
    ShortestRotationTrack(Transform& transform, Getter get, Setter set, Vec3 endDegrees)
        : transform_(transform), get_(get), set_(set), end_(Quat::FromEuler(endDegrees)) {}

    void Capture() override { start_ = (transform_.*get_)(); }
    void Apply(float eased) override;

private:
    Transform& transform_;
    Getter get_;
    Setter set_;
    Quat start_, end_;
};

/// Swings the local position along `strength` and back past the start, dying away to rest
/// exactly at the start.
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(Transform& transform, Vec3 strength, int vibrato, float elasticity)
        : transform_(transform), strength_(strength), vibrato_(vibrato), elasticity_(elasticity) {}

    void Capture() override { start_ = transform_.LocalPosition(); }
    void Apply(float eased) override;

private:
    Transform& transform_;
    Vec3 strength_;     // the first, largest swing
    int vibrato_;       // oscillations over the whole tween
    float elasticity_;  // 0..1: how far each swing goes back past the start, relative to the swing out
    Vec3 start_{};
};

}  // namespace bw
