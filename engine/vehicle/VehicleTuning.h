#pragma once
// Everything that makes one car feel different from another, with the defaults of a middling
// road car of about 1200 kg (the mass and centre of mass are the RigidBody's). Car templates set
// these as fields of their VehicleController; docs/vehicle-tuning.md explains them. Values are
// read every physics step, so game code may change them while driving (maxSpeedKmh, downForce).
#include <string>
#include <vector>

#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"
#include "engine/vehicle/DriveWheels.h"

namespace bw {

struct VehicleTuning {
    // Limits and aerodynamics.
    float maxSpeedKmh = 180;  // the engine stops pushing here and a faster car is slowed to it
    float maxReverseSpeedKmh = 30;
    float downForce = 50;              // N per m/s of speed pressing the car down while a wheel touches
    float dragCoefficient = 0.4f;      // N per (m/s)² of air drag
    float rollingResistance = 0.015f;  // share of the car's weight that rolling costs

    // Wheels and suspension. Wheel positions are the centres of the right-hand wheels with the
    // suspension at rest, in the car's local metres; the left wheels mirror them in x.
    Vec3 frontWheelPosition{0.78f, 0.34f, 1.3f};
    Vec3 rearWheelPosition{0.78f, 0.34f, -1.25f};
    float wheelRadiusMetres = 0.34f;
    float suspensionRestLengthMetres = 0.3f;
    float suspensionTravelMetres = 0.2f;        // how far a wheel may be pushed up from rest
    float suspensionStiffness = 35000;          // N per metre of compression, per wheel
    float suspensionCompressionDamping = 2500;  // N per m/s, per wheel, while compressing
    float suspensionReboundDamping = 3500;      // N per m/s, per wheel, while extending
    float frontGrip = 1.5f;                     // tyre friction coefficient
    float rearGrip = 1.6f;
    float rollInfluence = 0.1f;  // 0..1: how much cornering force rolls the body (0 keeps it flat)

    // Engine and gearbox.
    DriveWheels driveWheels = DriveWheels::All;
    std::vector<Vec2> torqueCurve{{1000, 220}, {3000, 290}, {4500, 310}, {6500, 260}};  // (rpm, N·m)
    float idleRpm = 900;
    float maxRpm = 6800;                                           // the rev limiter: no torque above it
    std::vector<float> gearRatios{3.4f, 2.2f, 1.6f, 1.25f, 1.0f};  // first gear first
    float reverseGearRatio = 3.2f;
    float finalDriveRatio = 4.1f;
    float shiftUpRpm = 6000;
    float shiftDownRpm = 2800;
    float drivetrainEfficiency = 0.85f;  // share of the engine's torque that reaches the wheels
    float engineStartSeconds = 1.0f;     // the cranking of StartEngine

    // Brakes and steering.
    float brakeTorqueNm = 1000;      // per wheel at full brake
    float handbrakeTorqueNm = 2500;  // per rear wheel at full handbrake
    float handbrakeRearGrip = 0.6f;  // share of rear grip left with the handbrake fully pulled
    float maxSteerAngleDegrees = 35;
    float highSpeedSteerAngleDegrees = 10;  // the lock at maxSpeedKmh; between, it follows the speed
    // A player's full steering narrows further with speed, so that it asks the tyres for at most
    // this much sideways: a few degrees at road speeds, where a bend of 45 m needs about three.
    float fullLockLateralAccelerationMps2 = 12;
    float steerSpeedDegreesPerSecond = 160;  // how fast the front wheels turn in; they return twice as fast

    // Nitro: a reserve that the boost input burns and that refills slowly while not boosting.
    float nitroCapacity = 100;
    float nitroBurnPerSecond = 25;   // at full boost: a full reserve lasts 4 s
    float nitroRefillPerSecond = 4;  // empty to full in 25 s
    float nitroAccelerationMps2 = 6;
    float nitroExtraSpeedKmh = 40;  // above maxSpeedKmh while boosting

    /// Puts every field that cannot work back to its default, with one log line per field naming
    /// `owner` ("VehicleController on 'Car'"), the field and the value used instead.
    void Validate(const std::string& owner);
};

}  // namespace bw
