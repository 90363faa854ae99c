#pragma once
// A computer driver: drives a car along an AiWaypointPath by writing the car's inputs at every
// physics step. It steers toward a point a little way along the path ahead, holds each stretch's
// target speed, and brakes in time for turns: the speed through a way-point is what its bend
// allows at cornerLateralAccelerationMps2, and it plans to get there at brakingDecelerationMps2.
// Looping, it drives the path round and round; otherwise it stops at the last way-point.
// A racing driver (recover on) gets itself going again when stuck, turned round or off the deck,
// and one that watches for cars (avoidCarsMetres above 0) lifts and steers round a car ahead.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/vehicle/AiRecovery.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"

namespace bw {

class AiDriver final : public Behaviour {
public:
    Handle<AiWaypointPath> path;
    Handle<VehicleController> car;  // empty: the controller on this object or the nearest above it
    bool loop = true;               // after the last way-point on to the first again; otherwise stop there
    float cruiseSpeedKmh = 90;      // on stretches without a target speed of their own
    float cornerLateralAccelerationMps2 = 7;  // how hard it takes bends
    float brakingDecelerationMps2 = 6;        // how hard it plans to brake before a bend
    float lookAheadMetres = 6;                // steering aims this far along the path...
    float lookAheadSecondsOfSpeed = 0.4f;     // ...plus this many seconds of its speed
    float waypointReachedMetres = 6;          // nearer than this (ignoring height) a way-point is passed
    float laneOffsetMetres = 0;               // drives this far right of the path (negative: left)
    bool recover = false;                     // back off when stuck, put itself back on the path when lost
    float stuckSeconds = AiRecoverySettings{}.stuckSeconds;  // see AiRecoverySettings
    float reverseSeconds = AiRecoverySettings{}.reverseSeconds;
    float resetSeconds = AiRecoverySettings{}.resetSeconds;
    float fallMetres = AiRecoverySettings{}.fallMetres;
    float avoidCarsMetres = 0;  // a car nearer than this straight ahead is avoided; 0: none
    // A clumsy hand: the wheel wanders by up to this share of full lock (0: a steady hand), one
    // wobble taking about steeringNoiseSeconds; the seed sets where in its wobble it starts.
    float steeringNoise = 0;
    float steeringNoiseSeconds = 1.5f;
    int steeringNoiseSeed = 0;

    static void Describe(FieldTable<AiDriver>& t);

    /// A driver for `car` along `path`, on a seat object of its own inside the car, its fields set
    /// before it wakes (as a template would have them).
    static AiDriver& SeatIn(VehicleController& car, AiWaypointPath& path, bool loop);

    /// The way-point it heads for; -1 before its first step.
    int NextWaypoint() const { return next_; }
    int WaypointsPassed() const { return passed_; }
    /// Whole rounds of a looping path, counted from where it started.
    int LapsCompleted() const;
    /// An open path driven to its end: the car is held there.
    bool IsFinished() const { return finished_; }
    /// The speed it aimed for at its last step.
    float TargetSpeedKmh() const { return targetSpeedKmh_; }

    /// How often it has put itself back on its path.
    int Resets() const { return resets_; }

    Notification<> onLapCompleted;
    Notification<> onPathFinished;

protected:
    void OnCreated() override;
    void OnPhysicsStep() override;
    void OnDeactivated() override;

private:
    int Wrap(int index) const;
    bool IsEnd(int index) const;
    void PickFirstWaypoint(Vec3 carPosition);
    void PassWaypoints(Vec3 carPosition);
    float StretchSpeedKmh(int fromIndex) const;
    float CornerSpeedKmh(int index) const;
    float PlanSpeedKmh(Vec3 carPosition) const;
    Vec3 LookAheadPoint(Vec3 carPosition, float distanceMetres) const;
    void Steer(VehicleController& driven, Vec3 aim) const;
    /// The unit vector to the right of the stretch it drives, level.
    Vec3 PathRight() const;
    /// Backs off or puts the car back on its path when its recovery says so; true while it does.
    bool Recover(VehicleController& driven, Vec3 position, bool passedWaypoint);
    void PutBackOnPath(VehicleController& driven);
    /// Starts or keeps passing a car straight ahead.
    void LookForCarAhead(const VehicleController& driven);
    float SteeringWobble() const;

    std::vector<Vec3> points_;  // the path's positions, refreshed every step
    Vec3 stretchStart_;         // where the stretch to next_ begins
    int next_ = -1;
    int passed_ = 0;
    bool finished_ = false;
    float targetSpeedKmh_ = 0;
    AiRecovery recovery_;
    int resets_ = 0;
    float avoidSide_ = 0;         // passing a car: +1 on its right, -1 on its left
    float avoidSecondsLeft_ = 0;  // passing goes on this long
    float avoidNearness_ = 0;     // 0 (at the edge of sight) .. 1 (touching) for the car being passed
};

}  // namespace bw
