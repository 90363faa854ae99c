/*
 * Turns each factory call into an owner, a track and a checked duration, which Start joins into a
 * ValueTween, hands to the engine's TweenRunner and wraps in a Tween. Transform tweens find their
 * engine and owner through the scene object, fades through the behaviour. Number tweens and
 * sequences have no such object to ask, so they use the running engine and return an empty handle
 * when there is none. Stopping goes to the same runner, which searches its motions by owner.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TransformTracks.h"
#include "engine/tween/TweenRunner.h"
#include "engine/tween/ValueTracks.h"

namespace bw {
namespace {

// NaN fails the first comparison and infinity the second, so both become 0 as well, and the
// duration a tween divides by is finite and not negative.
float CheckedSeconds(float seconds) {
    if (seconds >= 0 && std::isfinite(seconds)) return seconds;
    Log::Warning("tween: a duration of " + std::to_string(seconds) + " s is taken as 0 s");
    return 0;
}

Tween Start(Engine& engine, TweenOwner owner, float seconds, std::unique_ptr<TweenTrack> track) {
    auto tween = std::make_shared<ValueTween>(std::move(owner), CheckedSeconds(seconds), std::move(track));
    // The pointer is copied here because the handle below still needs it; the runner's copy keeps
    // the tween alive when the caller drops the handle.
    TweenRunner::Of(engine).Play(tween);
    return Tween(std::move(tween));
}

Tween StartOn(Transform& transform, float seconds, std::unique_ptr<TweenTrack> track) {
    SceneObject& object = transform.object();
    return Start(object.engine(), TweenOwner(object), seconds, std::move(track));
}

Tween StartVec3(Transform& transform, TransformVec3Track::Getter get, TransformVec3Track::Setter set,
                Vec3 end, float seconds) {
    return StartOn(transform, seconds, std::make_unique<TransformVec3Track>(transform, get, set, end));
}

// The full path blends the Euler angles as plain numbers: from 0 to 350 degrees about one axis it
// passes through every angle between. The shortest path works on rotations instead, so the same
// call turns 10 degrees the other way.
Tween Turn(Transform& transform, Vec3 degrees, float seconds, RotationPath path, bool local) {
    if (path == RotationPath::Full) {
        return StartVec3(transform, local ? &Transform::LocalEuler : &Transform::Euler,
                         local ? &Transform::SetLocalEuler : &Transform::SetEuler, degrees, seconds);
    }
    return StartOn(transform, seconds,
                   std::make_unique<ShortestRotationTrack>(
                       transform, local ? &Transform::LocalRotation : &Transform::Rotation,
                       local ? &Transform::SetLocalRotation : &Transform::SetRotation, degrees));
}

Engine* RunningEngine(const char* what) {
    if (Engine::Exists()) return &Engine::Current();
    Log::Error(std::string("tween: ") + what + " needs a running engine; nothing starts");
    return nullptr;
}

// Tweens of plain numbers reach the engine through Engine::Current(): they may have no owner.
Engine* EngineForNumbers(bool hasSetter) {
    // Refused before a tween exists, because calling an empty std::function throws, and that would
    // happen in the middle of a frame.
    if (!hasSetter) {
        Log::Error("tween: a number tween needs a setter; nothing starts");
        return nullptr;
    }
    return RunningEngine("a number tween");
}

}  // namespace

Tween Tweens::MoveTo(Transform& transform, Vec3 worldPosition, float seconds) {
    return StartVec3(transform, &Transform::Position, &Transform::SetPosition, worldPosition, seconds);
}

Tween Tweens::MoveLocalTo(Transform& transform, Vec3 localPosition, float seconds) {
    return StartVec3(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, localPosition,
                     seconds);
}

Tween Tweens::RotateTo(Transform& transform, Vec3 worldDegrees, float seconds, RotationPath path) {
    return Turn(transform, worldDegrees, seconds, path, false);
}

Tween Tweens::RotateLocalTo(Transform& transform, Vec3 localDegrees, float seconds, RotationPath path) {
    return Turn(transform, localDegrees, seconds, path, true);
}

Tween Tweens::ScaleTo(Transform& transform, float uniformScale, float seconds) {
    return ScaleTo(transform, Vec3{uniformScale, uniformScale, uniformScale}, seconds);
}

Tween Tweens::ScaleTo(Transform& transform, Vec3 localScale, float seconds) {
    return StartVec3(transform, &Transform::LocalScale, &Transform::SetLocalScale, localScale, seconds);
}

Tween Tweens::Shake(Transform& transform, Vec3 strength, float seconds, int vibrato, float elasticity) {
    if (vibrato < 1) {
        Log::Warning("tween: a shake of " + std::to_string(vibrato) + " oscillations swings once");
        vibrato = 1;
    }
    if (!(elasticity >= 0 && elasticity <= 1)) {
        Log::Warning("tween: a shake elasticity of " + std::to_string(elasticity) + " is kept within 0..1");
        // NaN also fails the range test above, and clamp would hand it back unchanged, so it is
        // set to 1 first; 1.7 becomes 1 and -0.3 becomes 0.
        elasticity = std::isnan(elasticity) ? 1.0f : std::clamp(elasticity, 0.0f, 1.0f);
    }
    return StartOn(transform, seconds,
                   std::make_unique<ShakeTrack>(transform, strength, vibrato, elasticity));
}

Tween Tweens::Fade(const Behaviour& life, OpacityTarget& target, float opacity, float seconds) {
    // The track keeps a plain reference to `target`. FadeTo passes one object as both arguments,
    // so the owner made from `life` tells when that reference stops being valid.
    return Start(life.engine(), TweenOwner(life), seconds, std::make_unique<OpacityTrack>(target, opacity));
}

Tween Tweens::Float(float from, float to, float seconds, std::function<void(float)> setter,
                    TweenOwner owner) {
    Engine* engine = EngineForNumbers(bool(setter));
    if (!engine) return {};
    return Start(*engine, std::move(owner), seconds,
                 std::make_unique<FloatTrack>(from, to, std::move(setter)));
}

Tween Tweens::Int(int from, int to, float seconds, std::function<void(int)> setter, TweenOwner owner) {
    Engine* engine = EngineForNumbers(bool(setter));
    if (!engine) return {};
    return Start(*engine, std::move(owner), seconds, std::make_unique<IntTrack>(from, to, std::move(setter)));
}

Sequence Tweens::NewSequence() {
    Engine* engine = RunningEngine("a sequence");
    if (!engine) return {};
    auto timeline = std::make_shared<SequenceTimeline>();
    // Played while still empty: the runner passes over motions stamped with the current frame,
    // which leaves the caller the rest of this frame to fill it.
    TweenRunner::Of(*engine).Play(timeline);
    return Sequence(std::move(timeline));
}

int Tweens::StopAllOf(const SceneObject& object, bool jumpToEnd) {
    // Looks the runner up without adding one: an engine that has none has no tweens playing, so
    // the count is 0.
    auto* runner = object.engine().GetSystem<TweenRunner>();
    return runner ? runner->StopAllOf(object, jumpToEnd) : 0;
}

int Tweens::StopAllOf(const Transform& transform, bool jumpToEnd) {
    return StopAllOf(transform.object(), jumpToEnd);
}

int Tweens::StopAllOf(const Behaviour& behaviour, bool jumpToEnd) {
    auto* runner = behaviour.engine().GetSystem<TweenRunner>();
    return runner ? runner->StopAllOf(behaviour, jumpToEnd) : 0;
}

}  // namespace bw
