#pragma once
// Starting tweens: each factory starts one at once (it first moves in the next frame) and returns
// its handle for settings. Targets are held by handle: a tween whose target is destroyed ends
// silently. Durations are seconds; a negative one is logged and taken as 0.
#include <concepts>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vec3.h"
#include "engine/tween/OpacityTarget.h"
#include "engine/tween/RotationPath.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"

namespace bw {

class SceneObject;
class Transform;

class Tweens {
public:
    Tweens() = delete;

    static Tween MoveTo(Transform& transform, Vec3 worldPosition, float seconds);
    static Tween MoveLocalTo(Transform& transform, Vec3 localPosition, float seconds);
    /// Turns to world Euler angles (degrees), the shortest way or through every degree between.
    static Tween RotateTo(Transform& transform, Vec3 worldDegrees, float seconds,
                          RotationPath path = RotationPath::Shortest);
    static Tween RotateLocalTo(Transform& transform, Vec3 localDegrees, float seconds,
                               RotationPath path = RotationPath::Shortest);
    /// Local scale, the same on every axis or per axis.
    static Tween ScaleTo(Transform& transform, float uniformScale, float seconds);
    static Tween ScaleTo(Transform& transform, Vec3 localScale, float seconds);
    /// Swings the local position along `strength`, `vibrato` times over `seconds`, each swing going
    /// back past the start by `elasticity` (0..1) of the swing out, and ends exactly at the start.
    static Tween Shake(Transform& transform, Vec3 strength, float seconds, int vibrato = 10,
                       float elasticity = 1.0f);

    /// Fades a behaviour that is also an OpacityTarget (an image, a text, a canvas group).
    template <class T>
    requires std::derived_from<T, Behaviour> && std::derived_from<T, OpacityTarget>
    static Tween FadeTo(T& target, float opacity, float seconds) {
        return Fade(target, target, opacity, seconds);
    }

    /// Hands every step's value to `setter`. With an owner (a behaviour or scene object, or a
    /// handle to one) the tween ends with it and StopAllOf(owner) finds it.
    static Tween Float(float from, float to, float seconds, std::function<void(float)> setter,
                       TweenOwner owner = {});
    /// As Float, rounded to whole numbers.
    static Tween Int(int from, int to, float seconds, std::function<void(int)> setter, TweenOwner owner = {});

    /// An empty sequence, playing from the next frame: fill it in the same frame.
    static Sequence NewSequence();

    /// Stops every playing tween of the object, its transform or its behaviours, or owned by any of
    /// them, and every sequence holding one; see MotionHandle::Stop for `jumpToEnd`. Each returns
    /// how many it stopped.
    static int StopAllOf(const SceneObject& object, bool jumpToEnd = false);
    static int StopAllOf(const Transform& transform, bool jumpToEnd = false);
    /// Stops the tweens of (or owned by) this behaviour only.
    static int StopAllOf(const Behaviour& behaviour, bool jumpToEnd = false);

private:
    static Tween Fade(const Behaviour& life, OpacityTarget& target, float opacity, float seconds);
};

}  // namespace bw
