#include "engine/vehicle/AiDriver.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace bw {
namespace {

constexpr float kKmhPerMps = 3.6f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
// It never plans slower than this through a bend, so a hairpin does not stop it dead.
constexpr float kMinCornerSpeedKmh = 15;
// Speed planning looks this many way-points ahead.
constexpr int kPlannedWaypoints = 6;
// Throttle and brake follow the speed error (km/h) over these bands.
constexpr float kThrottleBandKmh = 8;
constexpr float kBrakeMarginKmh = 3;
constexpr float kBrakeBandKmh = 12;
// A car put back on its path is set down this far above the road, found within this far above or
// below the way-point.
constexpr float kPutBackHeightMetres = 0.6f;
constexpr float kPutBackSearchMetres = 8.0f;
// ... at least this far back along the path from where it got lost.
constexpr float kPutBackRunUpMetres = 60.0f;
// Looking for cars ahead: the ray starts this far in front of the car's centre, at this height.
constexpr float kAvoidRayStartMetres = 2.5f;
constexpr float kAvoidRayHeightMetres = 0.5f;
// Passing a car ahead: the aim moves this far to the side, for at least this long after it was
// last seen, and the throttle is lifted by up to this share as it closes in.
constexpr float kAvoidOffsetMetres = 3.5f;
constexpr float kAvoidHoldSeconds = 1.0f;
constexpr float kAvoidLift = 0.6f;
// It looks for cars this many seconds of its speed beyond avoidCarsMetres, and passes one it would
// reach within as many seconds, closing in at least this fast.
constexpr float kAvoidLookSeconds = 1.5f;
constexpr float kAvoidClosingMps = 1.0f;

Vec3 Flat(Vec3 v) {
    return {v.x, 0, v.z};
}

}  // namespace

void AiDriver::Describe(FieldTable<AiDriver>& t) {
    t.Field("path", &AiDriver::path);
    t.Field("car", &AiDriver::car);
    t.Field("loop", &AiDriver::loop);
    t.Field("cruiseSpeedKmh", &AiDriver::cruiseSpeedKmh);
    t.Field("cornerLateralAccelerationMps2", &AiDriver::cornerLateralAccelerationMps2);
    t.Field("brakingDecelerationMps2", &AiDriver::brakingDecelerationMps2);
    t.Field("lookAheadMetres", &AiDriver::lookAheadMetres);
    t.Field("lookAheadSecondsOfSpeed", &AiDriver::lookAheadSecondsOfSpeed);
    t.Field("waypointReachedMetres", &AiDriver::waypointReachedMetres);
    t.Field("laneOffsetMetres", &AiDriver::laneOffsetMetres);
    t.Field("recover", &AiDriver::recover);
    t.Field("stuckSeconds", &AiDriver::stuckSeconds);
    t.Field("reverseSeconds", &AiDriver::reverseSeconds);
    t.Field("resetSeconds", &AiDriver::resetSeconds);
    t.Field("fallMetres", &AiDriver::fallMetres);
    t.Field("avoidCarsMetres", &AiDriver::avoidCarsMetres);
    t.Field("steeringNoise", &AiDriver::steeringNoise);
    t.Field("steeringNoiseSeconds", &AiDriver::steeringNoiseSeconds);
    t.Field("steeringNoiseSeed", &AiDriver::steeringNoiseSeed);
}

AiDriver& AiDriver::SeatIn(VehicleController& car, AiWaypointPath& path, bool loop) {
    SceneObject& seat = car.engine().CreateObject("Driver", &car.object());
    seat.SetActive(false);
    AiDriver& driver = seat.Add<AiDriver>();
    driver.path = &path;
    driver.loop = loop;
    seat.SetActive(true);
    return driver;
}

void AiDriver::OnCreated() {
    if (!car) car = object().GetInParent<VehicleController>();
    const std::string owner = "AiDriver on '" + object().name + "'";
    if (!car) Log::Error(owner + ": no VehicleController to drive on its object or above it");
    if (!path) Log::Error(owner + ": no path to follow");
    for (float* value : {&cornerLateralAccelerationMps2, &brakingDecelerationMps2}) {
        if (std::isfinite(*value) && *value > 0) continue;
        Log::Warning(owner + ": accelerations must be above 0 m/s²; using 5");
        *value = 5;
    }
}

int AiDriver::LapsCompleted() const {
    return points_.empty() || !loop ? 0 : passed_ / int(points_.size());
}

int AiDriver::Wrap(int index) const {
    const int n = int(points_.size());
    return loop ? ((index % n) + n) % n : std::clamp(index, 0, n - 1);
}

bool AiDriver::IsEnd(int index) const {
    return !loop && index == int(points_.size()) - 1;
}

void AiDriver::OnPhysicsStep() {
    VehicleController* driven = car.Get();
    const AiWaypointPath* route = path.Get();
    if (!driven || !route) return;
    route->CollectPositions(points_);
    if (points_.size() < 2) return;

    const Vec3 position = driven->transform().Position();
    if (next_ < 0) PickFirstWaypoint(position);
    next_ = std::min(next_, int(points_.size()) - 1);  // way-points may have gone since
    const int passedBefore = passed_;
    PassWaypoints(position);
    if (finished_) {
        driven->throttleInput = driven->brakeInput = driven->steerInput = 0;
        driven->handbrakeInput = 1;
        targetSpeedKmh_ = 0;
        return;
    }

    // Standing on the grid with its controller off or its engine not started is not being stuck.
    const bool driving = driven->IsEnabled() && driven->IsEngineRunning();
    if (recover && !driving) recovery_.Restart();
    if (recover && driving && Recover(*driven, position, passed_ != passedBefore)) return;

    targetSpeedKmh_ = PlanSpeedKmh(position);
    const float speedKmh = driven->ForwardSpeedKmh();
    const float error = targetSpeedKmh_ - speedKmh;
    driven->throttleInput = std::clamp((error + kBrakeMarginKmh) / kThrottleBandKmh, 0.0f, 1.0f);
    driven->brakeInput =
        error < -kBrakeMarginKmh ? std::clamp((-error - kBrakeMarginKmh) / kBrakeBandKmh, 0.0f, 1.0f) : 0;
    driven->handbrakeInput = 0;
    const float lookAhead = lookAheadMetres + std::max(speedKmh, 0.0f) / kKmhPerMps * lookAheadSecondsOfSpeed;
    Vec3 aim = LookAheadPoint(position, lookAhead);
    if (laneOffsetMetres != 0) aim = aim + PathRight() * laneOffsetMetres;
    if (avoidCarsMetres > 0) {
        LookForCarAhead(*driven);
        if (avoidSecondsLeft_ > 0) {
            aim = aim + Flat(driven->transform().Right()) * (avoidSide_ * kAvoidOffsetMetres);
            driven->throttleInput *= 1 - kAvoidLift * avoidNearness_;
        } else {
            avoidNearness_ = 0;
        }
    }
    Steer(*driven, aim);
}

void AiDriver::OnDeactivated() {
    if (VehicleController* driven = car.Get()) {
        driven->throttleInput = driven->brakeInput = driven->steerInput = driven->handbrakeInput = 0;
    }
}

void AiDriver::PickFirstWaypoint(Vec3 carPosition) {
    // The nearest way-point, or the one after it when the car stands at it or is past it already:
    // a lap ends where the car started.
    int nearest = 0;
    for (int i = 1; i < int(points_.size()); ++i)
        if (Distance(Flat(points_[size_t(i)]), Flat(carPosition)) <
            Distance(Flat(points_[size_t(nearest)]), Flat(carPosition)))
            nearest = i;
    const Vec3 at = points_[size_t(nearest)];
    const int after = Wrap(nearest + 1);
    const bool reached = Distance(Flat(carPosition), Flat(at)) < waypointReachedMetres ||
                         Dot(Flat(carPosition - at), Flat(points_[size_t(after)] - at)) > 0;
    next_ = reached && after != nearest ? after : nearest;
    stretchStart_ = reached ? at : carPosition;
}

void AiDriver::PassWaypoints(Vec3 carPosition) {
    // A way-point is passed when the car comes near it or crosses the line through it across its stretch.
    for (size_t guard = 0; guard < points_.size() && !finished_; ++guard) {
        const Vec3 waypoint = points_[size_t(next_)];
        const bool near = Distance(Flat(carPosition), Flat(waypoint)) < waypointReachedMetres;
        const bool crossed = Dot(Flat(carPosition - waypoint), Flat(waypoint - stretchStart_)) > 0;
        if (!near && !crossed) return;
        ++passed_;
        stretchStart_ = waypoint;
        if (IsEnd(next_)) {
            finished_ = true;
            onPathFinished.Raise();
            return;
        }
        next_ = Wrap(next_ + 1);
        if (loop && passed_ % int(points_.size()) == 0) onLapCompleted.Raise();
    }
}

float AiDriver::StretchSpeedKmh(int fromIndex) const {
    const float own = path ? path->TargetSpeedKmh(fromIndex) : 0;
    return own > 0 ? own : cruiseSpeedKmh;
}

float AiDriver::CornerSpeedKmh(int index) const {
    if (IsEnd(index)) return 0;
    const bool hasIncoming = loop || index > 0;
    const float straight =
        std::min(StretchSpeedKmh(index), hasIncoming ? StretchSpeedKmh(Wrap(index - 1)) : cruiseSpeedKmh);
    if (!hasIncoming) return straight;
    const Vec3 in = Flat(points_[size_t(index)] - points_[size_t(Wrap(index - 1))]);
    const Vec3 out = Flat(points_[size_t(Wrap(index + 1))] - points_[size_t(index)]);
    const float inLength = in.Length(), outLength = out.Length();
    if (inLength < 1e-3f || outLength < 1e-3f) return straight;
    const float turnRadians = std::acos(std::clamp(Dot(in, out) / (inLength * outLength), -1.0f, 1.0f));
    if (turnRadians < 1e-3f) return straight;
    // The bend's radius from its angle and the stretches around it: v² = a × r.
    const float radius = 0.5f * (inLength + outLength) / turnRadians;
    const float bendKmh = std::sqrt(cornerLateralAccelerationMps2 * radius) * kKmhPerMps;
    return std::min(straight, std::max(bendKmh, kMinCornerSpeedKmh));
}

float AiDriver::PlanSpeedKmh(Vec3 carPosition) const {
    float plan = loop || next_ > 0 ? StretchSpeedKmh(Wrap(next_ - 1)) : cruiseSpeedKmh;
    float distance = Distance(carPosition, points_[size_t(next_)]);
    for (int k = 0, index = next_; k < kPlannedWaypoints; ++k) {
        // From the corner's speed, braking at the planned rate over the distance left to it.
        const float cornerMps = CornerSpeedKmh(index) / kKmhPerMps;
        const float reachableMps = std::sqrt(cornerMps * cornerMps + 2 * brakingDecelerationMps2 * distance);
        plan = std::min(plan, reachableMps * kKmhPerMps);
        if (IsEnd(index)) break;
        const int following = Wrap(index + 1);
        distance += Distance(points_[size_t(index)], points_[size_t(following)]);
        index = following;
    }
    return plan;
}

Vec3 AiDriver::LookAheadPoint(Vec3 carPosition, float distanceMetres) const {
    // From the car's place on its stretch, along the path.
    const Vec3 target = points_[size_t(next_)];
    const Vec3 stretch = target - stretchStart_;
    const float lengthSquared = stretch.LengthSquared();
    const float along =
        lengthSquared > 1e-6f
            ? std::clamp(Dot(carPosition - stretchStart_, stretch) / lengthSquared, 0.0f, 1.0f)
            : 1.0f;
    Vec3 from = stretchStart_ + stretch * along;
    float left = distanceMetres;
    for (int index = next_, k = 0; k <= int(points_.size()); ++k) {
        const Vec3 to = points_[size_t(index)];
        const float length = Distance(from, to);
        if (left <= length) return length > 0 ? from + (to - from) * (left / length) : to;
        left -= length;
        from = to;
        if (IsEnd(index)) break;
        index = Wrap(index + 1);
    }
    return from;
}

Vec3 AiDriver::PathRight() const {
    const Vec3 along = Flat(points_[size_t(next_)] - stretchStart_);
    const float length = along.Length();
    if (length < 1e-3f) return {};
    return Vec3{along.z, 0, -along.x} * (1 / length);
}

bool AiDriver::Recover(VehicleController& driven, Vec3 position, bool passedWaypoint) {
    const Vec3 target = points_[size_t(next_)];
    const Vec3 stretch = Flat(target - stretchStart_);
    const Vec3 nose = Flat(driven.transform().Forward());
    const float cosine = stretch.Length() > 1e-3f && nose.Length() > 1e-3f
                             ? Dot(stretch, nose) / (stretch.Length() * nose.Length())
                             : 1.0f;
    const float headingOffDegrees = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * kDegreesPerRadian;
    const float dropMetres = std::min(stretchStart_.y, target.y) - position.y;
    const AiRecoverySettings settings{stuckSeconds, reverseSeconds, resetSeconds, fallMetres};
    const float seconds = engine().clock().FixedStepSeconds();
    switch (recovery_.Step(settings, seconds, Distance(Flat(position), Flat(target)), passedWaypoint,
                           headingOffDegrees, dropMetres)) {
        case AiRecoveryAction::Drive:
            return false;
        case AiRecoveryAction::Reverse: {
            // Backwards with the wheels turned the other way, so the nose swings toward the path.
            const Vec3 local = driven.transform().InverseTransformPoint(target);
            driven.throttleInput = 0;
            driven.brakeInput = 1;
            driven.handbrakeInput = 0;
            driven.steerInput = local.x > 0 ? -1.0f : 1.0f;
            targetSpeedKmh_ = 0;
            return true;
        }
        case AiRecoveryAction::Reset:
            PutBackOnPath(driven);
            return true;
    }
    return false;
}

void AiDriver::PutBackOnPath(VehicleController& driven) {
    const Vec3 from = driven.transform().Position();
    // Back along the path far enough for a run-up: a car put back right before a jump could never
    // get up the speed to clear it.
    int back = next_ > 0 ? next_ - 1 : next_;
    float runUp = 0;
    while (back > 0 && runUp < kPutBackRunUpMetres) {
        runUp += Distance(points_[size_t(back)], points_[size_t(back - 1)]);
        --back;
        --passed_;
    }
    if (back != next_ - 1 || next_ == 0) {
        stretchStart_ = points_[size_t(back)];
        next_ = Wrap(back + 1);
    }
    const Vec3 target = points_[size_t(next_)];
    Vec3 heading = Flat(target - stretchStart_);
    if (heading.Length() < 1e-3f) heading = Flat(driven.transform().Forward());
    // On the road under the way-point: a path's heights only follow the road roughly.
    Vec3 at = stretchStart_;
    const Vec3 above = at + Vec3{0, kPutBackSearchMetres, 0};
    const auto ground = PhysicsWorld::Of(engine()).Raycast(above, {0, -1, 0}, 2 * kPutBackSearchMetres,
                                                           {.ignoreTriggers = true});
    if (ground && ground->body.Get() != driven.Body()) at = ground->pointWorld;
    if (RigidBody* body = driven.Body()) {
        body->SetPose(at + Vec3{0, kPutBackHeightMetres, 0}, Quat::LookRotation(heading));
        body->SetVelocityMetresPerSecond({});
        body->SetAngularVelocityRadiansPerSecond({});
    }
    driven.throttleInput = driven.brakeInput = driven.steerInput = driven.handbrakeInput = 0;
    recovery_.Restart();
    ++resets_;
    const SceneObject* carObject = &driven.object();
    Log::Info("AiDriver of '" + carObject->name + "': put back on its path at way-point " +
              std::to_string(Wrap(next_ - 1)) + " from (" + std::to_string(from.x) + ", " +
              std::to_string(from.y) + ", " + std::to_string(from.z) + ")");
}

void AiDriver::LookForCarAhead(const VehicleController& driven) {
    const float seconds = engine().clock().FixedStepSeconds();
    avoidSecondsLeft_ = std::max(0.0f, avoidSecondsLeft_ - seconds);
    const Transform& body = driven.transform();
    const Vec3 nose = Flat(body.Forward());
    if (nose.Length() < 1e-3f) return;
    const Vec3 ahead = nose * (1 / nose.Length());
    const Vec3 from = body.Position() + ahead * kAvoidRayStartMetres + Vec3{0, kAvoidRayHeightMetres, 0};
    // It looks further ahead the faster it goes.
    const float range =
        avoidCarsMetres + std::max(driven.ForwardSpeedKmh(), 0.0f) / kKmhPerMps * kAvoidLookSeconds;
    const auto hit = PhysicsWorld::Of(engine()).Raycast(from, ahead, range, {.ignoreTriggers = true});
    if (!hit || !hit->body || hit->body.Get() == driven.Body() || !driven.Body()) return;
    if (!hit->body->object().GetInParent<VehicleController>()) return;
    // Only a car it is catching up with: cars pulling away together off the grid are left alone.
    const float closingMps =
        Dot(driven.Body()->VelocityMetresPerSecond() - hit->body->VelocityMetresPerSecond(), ahead);
    if (closingMps < kAvoidClosingMps) return;
    const float contactSeconds = hit->distanceMetres / closingMps;
    if (contactSeconds > kAvoidLookSeconds) return;
    // It passes on the side away from the other car's centre, and keeps to that side for a while.
    const Vec3 other = body.InverseTransformPoint(hit->body->transform().Position());
    if (avoidSecondsLeft_ <= 0) avoidSide_ = other.x > 0 ? -1.0f : 1.0f;
    avoidSecondsLeft_ = kAvoidHoldSeconds;
    avoidNearness_ = std::max(avoidNearness_, 1 - contactSeconds / kAvoidLookSeconds);
}

void AiDriver::Steer(VehicleController& driven, Vec3 aim) const {
    const Vec3 local = driven.transform().InverseTransformPoint(aim);
    const float bearingDegrees = std::atan2(local.x, local.z) * kDegreesPerRadian;
    const float steer = bearingDegrees / std::max(driven.SteerLockDegrees(), 1.0f) + SteeringWobble();
    driven.steerInput = std::clamp(steer, -1.0f, 1.0f);
}

float AiDriver::SteeringWobble() const {
    if (!(steeringNoise > 0) || !(steeringNoiseSeconds > 0)) return 0;
    // Two waves that do not line up: a wander that never repeats the same way within a level.
    const float phase = float(steeringNoiseSeed % 997) * 2.399963f;  // the golden angle spreads the seeds
    const float t = float(clock().Time()) * 2 * std::numbers::pi_v<float> / steeringNoiseSeconds;
    return steeringNoise * (0.6f * std::sin(t + phase) + 0.4f * std::sin(1.73f * t + 2.1f * phase));
}

}  // namespace bw
