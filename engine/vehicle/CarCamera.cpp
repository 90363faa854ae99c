/*
 * Moves a chase camera in two steps after each frame. The follow step turns the car's flattened
 * heading and the orbit angles into a wanted place, eases toward it and pulls the result in front
 * of anything solid; the orbit step then changes the angles, which therefore show in the next
 * frame. Drags, reset tweens and the flip follow share the same angle fields: a playing reset
 * suspends the idle return, and a flip follow stops the reset. A snap flag lets one follow step
 * skip the smoothing.
 */
#include "engine/vehicle/CarCamera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/Tweens.h"

namespace bw {
namespace {

constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// The share of the gap to the upper limit that a flip follow closes per second.
constexpr float kFlipFollowRisePerSecond = 0.5f;
// A car pointing almost straight up or down has no heading of its own; the last one stays.
constexpr float kMinHeadingLength = 0.1f;
// The line of view starts this high above the car's origin: its body, which a rail hides first.
constexpr float kCarBodyHeightMetres = 0.5f;
// A blocked camera comes no nearer the car than this.
constexpr float kNearestViewMetres = 1.5f;
// And rises by this share of the way it came in, to look over what blocked it.
constexpr float kRisePerMetreIn = 0.35f;

// The part of a gap to close in this frame, clamped so that a long frame lands on the goal instead
// of passing it. At 6 per second a frame of 0.02 s closes 0.12 of the gap, and one of 0.25 s
// closes all of it.
float Share(float perSecond, float seconds) {
    return std::clamp(perSecond * seconds, 0.0f, 1.0f);
}

}  // namespace

void CarCamera::Describe(FieldTable<CarCamera>& t) {
    t.Field("target", &CarCamera::target);
    t.Field("followDistance", &CarCamera::followDistance);
    t.Field("followHeight", &CarCamera::followHeight);
    t.Field("lookAtHeight", &CarCamera::lookAtHeight);
    t.Field("positionSmoothing", &CarCamera::positionSmoothing);
    t.Field("rotationSmoothing", &CarCamera::rotationSmoothing);
    t.Field("keepCarInView", &CarCamera::keepCarInView);
    t.Field("viewClearanceMetres", &CarCamera::viewClearanceMetres);
    t.Field("orbitEnabled", &CarCamera::orbitEnabled);
    t.Field("horizontalOrbitLimitDegrees", &CarCamera::horizontalOrbitLimitDegrees);
    t.Field("verticalOrbitMinDegrees", &CarCamera::verticalOrbitMinDegrees);
    t.Field("verticalOrbitMaxDegrees", &CarCamera::verticalOrbitMaxDegrees);
    t.Field("orbitReturnDelaySeconds", &CarCamera::orbitReturnDelaySeconds);
    t.Field("orbitReturnSpeed", &CarCamera::orbitReturnSpeed);
    t.Field("customFlipFollow", &CarCamera::customFlipFollow);
}

void CarCamera::OnCreated() {
    // Orbit hands these two limits to std::clamp, whose behaviour is undefined when the low bound
    // lies above the high one.
    if (verticalOrbitMinDegrees > verticalOrbitMaxDegrees) {
        Log::Warning("CarCamera on '" + object().name +
                     "': verticalOrbitMinDegrees is above verticalOrbitMaxDegrees; " + "both are set to 0");
        verticalOrbitMinDegrees = verticalOrbitMaxDegrees = 0;
    }
    distanceAtTarget_ = followDistance;
}

// The snap flag is left alone, so once the camera has been placed, a change of car is a smoothed
// glide and not a cut.
void CarCamera::SetTarget(Transform* car) {
    target = car;
    distanceAtTarget_ = followDistance;
}

// Adds to the angles and clamps the sums: at 50 degrees up with a limit of 60, a drag of 25 ends
// at 60. Zeroing the idle timer makes OrbitStep wait the full delay again.
void CarCamera::Orbit(float horizontalDegrees, float verticalDegrees) {
    horizontalOrbitDegrees = std::clamp(horizontalOrbitDegrees + horizontalDegrees,
                                        -horizontalOrbitLimitDegrees, horizontalOrbitLimitDegrees);
    verticalOrbitDegrees =
        std::clamp(verticalOrbitDegrees + verticalDegrees, verticalOrbitMinDegrees, verticalOrbitMaxDegrees);
    secondsSinceOrbitInput_ = 0;
}

void CarCamera::CustomeResetCamera(float seconds) {
    customFlipFollow = false;
    StopReset();
    Log::Info("reset called");
    if (!(seconds > 0)) {  // 0, negative or not a number: back at once
        horizontalOrbitDegrees = verticalOrbitDegrees = 0;
        followDistance = distanceAtTarget_;
        // Without this the follow step would still ease toward the new place over several frames.
        snapNextFollow_ = true;
        return;
    }
    // The inner lambda copies the pointer because the parameter is gone by the time the tween
    // writes through it.
    auto linear = [&](float from, float to, float* value) {
        return Tweens::Float(
                   from, to, seconds, [value](float v) { *value = v; }, *this)
            .WithEase(Ease::Linear);
    };
    horizontalTween_ = linear(horizontalOrbitDegrees, 0, &horizontalOrbitDegrees);
    verticalTween_ = linear(verticalOrbitDegrees, 0, &verticalOrbitDegrees);
    distanceTween_ = linear(followDistance, distanceAtTarget_, &followDistance);
}

void CarCamera::StopReset() {
    horizontalTween_.Stop();
    verticalTween_.Stop();
    distanceTween_.Stop();
}

void CarCamera::OnFrame() {
    const Input* input = engine().GetSystem<Input>();
    if (input && input->KeyDown(Key::J)) customFlipFollow = !customFlipFollow;
}

void CarCamera::OnAfterFrame() {
    const float seconds = clock().DeltaTime();
    FollowStep(seconds);
    // With orbitEnabled off the angles keep their values, and the follow step still applies them.
    if (orbitEnabled) OrbitStep(seconds);
}

Vec3 CarCamera::RestingPosition() const {
    const Transform* car = target.Get();
    if (!car) return transform().Position();
    // atan2(x, z) gives 0 for a heading along +z and 90 degrees along +x. With heading +z, no
    // orbit, distance 6 and height 2, the place is 2 m above and 6 m behind the car on the z axis.
    const float yaw = std::atan2(lastHeading_.x, lastHeading_.z) * kDegreesPerRadian + horizontalOrbitDegrees;
    const Quat orbit = Quat::FromEuler(verticalOrbitDegrees, yaw, 0);
    return car->Position() + Vec3{0, followHeight, 0} + orbit * Vec3{0, 0, -followDistance};
}

void CarCamera::FollowStep(float seconds) {
    const Transform* car = target.Get();
    if (!car) return;
    Vec3 heading = car->Forward();
    // Dropping y keeps slopes from tilting the orbit. What remains is the cosine of the car's
    // pitch, so the old heading is kept within about 6 degrees of vertical.
    heading.y = 0;
    if (heading.Length() >= kMinHeadingLength) lastHeading_ = heading.Normalized();

    const Vec3 place = RestingPosition();
    const Vec3 smoothed =
        snapNextFollow_ ? place : Lerp(transform().Position(), place, Share(positionSmoothing, seconds));
    // Done after smoothing, so a blocked camera comes in at once; the next frame eases out again
    // from that nearer place.
    const Vec3 position = keepCarInView ? InView(*car, smoothed) : smoothed;
    const Vec3 lookAt = car->Position() + Vec3{0, lookAtHeight, 0};
    const Quat facing = Quat::LookRotation(lookAt - position);
    const Quat rotation =
        snapNextFollow_ ? facing : Slerp(transform().Rotation(), facing, Share(rotationSmoothing, seconds));
    transform().SetPositionAndRotation(position, rotation);
    snapNextFollow_ = false;
}

Vec3 CarCamera::InView(const Transform& car, Vec3 position) const {
    PhysicsWorld* physics = engine().GetSystem<PhysicsWorld>();
    if (!physics) return position;
    const Vec3 from = car.Position() + car.Up() * kCarBodyHeightMetres;
    const float distance = Distance(from, position);
    // Nearer than this, the minimum distance below would push the camera outward. It also keeps
    // the division away from 0.
    if (distance < kNearestViewMetres) return position;
    const Vec3 along = (position - from) / distance;
    RayFilter solid;
    solid.ignoreTriggers = true;
    float start = 0;
    constexpr int kMaxOwnColliders = 4;  // the car's own colliders do not block its view
    for (int i = 0; i < kMaxOwnColliders && start < distance; ++i) {
        const std::optional<RayHit> hit =
            physics->Raycast(from + along * start, along, distance - start, solid);
        if (!hit) return position;
        const SceneObject* blocker = hit->object.Get();
        if (blocker && (blocker == &car.object() || blocker->IsChildOf(car.object()))) {
            // Hit distances count from the ray's own start, so they are added up; the extra 5 cm
            // gets past the surface just hit.
            start += hit->distanceMetres + 0.05f;
            continue;
        }
        // With the place 6 m away, a wall at 4 m and 0.3 m clearance, the camera stands 3.7 m out
        // and 2.3 * 0.35 = 0.8 m higher.
        const float clear = std::max(start + hit->distanceMetres - viewClearanceMetres, kNearestViewMetres);
        return from + along * clear + Vec3{0, (distance - clear) * kRisePerMetreIn, 0};
    }
    return position;
}

void CarCamera::OrbitStep(float seconds) {
    if (customFlipFollow) {
        StopReset();  // a flip takes the camera over from a reset still under way
        // From 0 toward a limit of 60, a frame of 0.02 s adds 60 * 0.01 = 0.6 degrees, and less as
        // the gap shrinks.
        verticalOrbitDegrees +=
            (verticalOrbitMaxDegrees - verticalOrbitDegrees) * Share(kFlipFollowRisePerSecond, seconds);
        Log::Info(std::string("custome flip follow") + "True");
        return;
    }
    if (IsResetting()) return;  // the reset's tweens own the angles until they end
    secondsSinceOrbitInput_ += seconds;
    if (secondsSinceOrbitInput_ < orbitReturnDelaySeconds) return;
    // A share of what is left, so the return slows down near 0: at 2 per second a frame of 0.02 s
    // takes 50 degrees to 48.
    const float giveBack = Share(orbitReturnSpeed, seconds);
    horizontalOrbitDegrees -= horizontalOrbitDegrees * giveBack;
    verticalOrbitDegrees -= verticalOrbitDegrees * giveBack;
}

}  // namespace bw
