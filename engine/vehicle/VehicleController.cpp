/*
 * Turns a car's inputs into wheel forces, brakes, steering and body forces on a Bullet rigid body,
 * once per physics step. A step measures the motion, retunes the wheels, settles the nitro, sets
 * the drive and adds the body forces before the raycast car advances; the nitro comes before the
 * drive because a burning boost raises the speed cap. The engine state gates the result: unless it
 * is Running there is no drive or boost, and a rest brake holds the car. Frames in between tune
 * the engine sound from the revs the last step left.
 */
#include "engine/vehicle/VehicleController.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/bullet/BulletMath.h"
#include "engine/physics/bullet/PoseMath.h"
#include "engine/vehicle/Approach.h"
#include "engine/vehicle/Pedals.h"
#include "engine/vehicle/TorqueCurve.h"
#include "engine/vehicle/bullet/RaycastCar.h"

namespace bw {
namespace {

constexpr float kKmhPerMps = 3.6f;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;
constexpr float kRpmPerRadianPerSecond = 60.0f / (2.0f * std::numbers::pi_v<float>);
// A parked or disabled car holds itself with this share of its brakes.
constexpr float kRestBrakeShare = 0.3f;
// The drive fades out over the last few km/h below the speed cap, so the car settles on it.
constexpr float kGovernorBandKmh = 3.0f;
// How hard a car faster than its cap is slowed (a cap lowered while driving, a downhill run).
constexpr float kLimiterDecelerationMps2 = 5.0f;
// The torque fades to nothing over this many rpm below maxRpm.
constexpr float kRevLimiterBandRpm = 200.0f;
// A wheel's suspension pushes with at most this many times the car's whole weight.
constexpr float kMaxSuspensionLoadInWeights = 2.0f;
// A boost starts only with at least this share of the reserve, so a held button does not stutter.
constexpr float kBoostStartShare = 0.05f;
// The front wheels go back toward straight this many times faster than they turn in.
constexpr float kSteerReturnSpeedup = 2.0f;

// The finite check comes first because NaN passes through std::clamp unchanged. An infinite input
// also becomes 0, not 1.
float Unit(float value) {
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// Wheels are numbered front left 0, front right 1, rear left 2, rear right 3. Tuning, drive,
// steering and the list of wheel models depend on this order.
bool IsFront(int wheel) {
    return wheel < 2;
}
bool IsLeft(int wheel) {
    return wheel % 2 == 0;
}

bool IsDriven(DriveWheels drive, int wheel) {
    if (drive == DriveWheels::All) return true;
    // With Rear, wheel 3 compares false with false and is driven, while wheel 0 compares true with
    // false and is not.
    return IsFront(wheel) == (drive == DriveWheels::Front);
}

// The tuning fields belong to the base VehicleTuning, but the table is for VehicleController, so
// the member pointer is cast to the derived class.
template <class M>
void Tuned(FieldTable<VehicleController>& t, const char* name, M VehicleTuning::*member) {
    t.Field(name, static_cast<M VehicleController::*>(member));
}

}  // namespace

// What one step measures before it changes anything, so that drive and body forces work from the
// same numbers. speedMps is the length of the whole velocity, sideways and vertical motion
// included; forwardKmh is signed and negative when rolling backwards.
struct VehicleController::Motion {
    Vec3 velocity;
    Vec3 forward;
    Vec3 up;
    float speedMps;
    float forwardKmh;
    float massKg;
    bool grounded;
};

VehicleController::VehicleController() = default;
VehicleController::~VehicleController() = default;

void VehicleController::Describe(FieldTable<VehicleController>& t) {
    Tuned(t, "maxSpeedKmh", &VehicleTuning::maxSpeedKmh);
    Tuned(t, "maxReverseSpeedKmh", &VehicleTuning::maxReverseSpeedKmh);
    Tuned(t, "downForce", &VehicleTuning::downForce);
    Tuned(t, "dragCoefficient", &VehicleTuning::dragCoefficient);
    Tuned(t, "rollingResistance", &VehicleTuning::rollingResistance);
    Tuned(t, "frontWheelPosition", &VehicleTuning::frontWheelPosition);
    Tuned(t, "rearWheelPosition", &VehicleTuning::rearWheelPosition);
    Tuned(t, "wheelRadiusMetres", &VehicleTuning::wheelRadiusMetres);
    Tuned(t, "suspensionRestLengthMetres", &VehicleTuning::suspensionRestLengthMetres);
    Tuned(t, "suspensionTravelMetres", &VehicleTuning::suspensionTravelMetres);
    Tuned(t, "suspensionStiffness", &VehicleTuning::suspensionStiffness);
    Tuned(t, "suspensionCompressionDamping", &VehicleTuning::suspensionCompressionDamping);
    Tuned(t, "suspensionReboundDamping", &VehicleTuning::suspensionReboundDamping);
    Tuned(t, "frontGrip", &VehicleTuning::frontGrip);
    Tuned(t, "rearGrip", &VehicleTuning::rearGrip);
    Tuned(t, "rollInfluence", &VehicleTuning::rollInfluence);
    Tuned(t, "driveWheels", &VehicleTuning::driveWheels);
    Tuned(t, "torqueCurve", &VehicleTuning::torqueCurve);
    Tuned(t, "idleRpm", &VehicleTuning::idleRpm);
    Tuned(t, "maxRpm", &VehicleTuning::maxRpm);
    Tuned(t, "gearRatios", &VehicleTuning::gearRatios);
    Tuned(t, "reverseGearRatio", &VehicleTuning::reverseGearRatio);
    Tuned(t, "finalDriveRatio", &VehicleTuning::finalDriveRatio);
    Tuned(t, "shiftUpRpm", &VehicleTuning::shiftUpRpm);
    Tuned(t, "shiftDownRpm", &VehicleTuning::shiftDownRpm);
    Tuned(t, "drivetrainEfficiency", &VehicleTuning::drivetrainEfficiency);
    Tuned(t, "engineStartSeconds", &VehicleTuning::engineStartSeconds);
    Tuned(t, "brakeTorqueNm", &VehicleTuning::brakeTorqueNm);
    Tuned(t, "handbrakeTorqueNm", &VehicleTuning::handbrakeTorqueNm);
    Tuned(t, "handbrakeRearGrip", &VehicleTuning::handbrakeRearGrip);
    Tuned(t, "maxSteerAngleDegrees", &VehicleTuning::maxSteerAngleDegrees);
    Tuned(t, "highSpeedSteerAngleDegrees", &VehicleTuning::highSpeedSteerAngleDegrees);
    Tuned(t, "fullLockLateralAccelerationMps2", &VehicleTuning::fullLockLateralAccelerationMps2);
    Tuned(t, "steerSpeedDegreesPerSecond", &VehicleTuning::steerSpeedDegreesPerSecond);
    Tuned(t, "nitroCapacity", &VehicleTuning::nitroCapacity);
    Tuned(t, "nitroBurnPerSecond", &VehicleTuning::nitroBurnPerSecond);
    Tuned(t, "nitroRefillPerSecond", &VehicleTuning::nitroRefillPerSecond);
    Tuned(t, "nitroAccelerationMps2", &VehicleTuning::nitroAccelerationMps2);
    Tuned(t, "nitroExtraSpeedKmh", &VehicleTuning::nitroExtraSpeedKmh);

    t.Field("alwaysAccelerate", &VehicleController::alwaysAccelerate);
    t.Field("alwaysBrake", &VehicleController::alwaysBrake);
    t.Field("permanentBrake", &VehicleController::permanentBrake);
    t.Field("nitroAmount", &VehicleController::nitroAmount);
    t.Field("audioSourcesObject", &VehicleController::audioSourcesObject);
    t.Field("audioMixerGroup", &VehicleController::audioMixerGroup);
    t.Field("engineSound", &VehicleController::engineSound);
    t.Field("engineStartSound", &VehicleController::engineStartSound);
    t.Field("engineSoundIdlePitch", &VehicleController::engineSoundIdlePitch);
    t.Field("engineSoundMaxPitch", &VehicleController::engineSoundMaxPitch);
    t.Field("wheelModels", &VehicleController::wheelModels);
    // StartEngine schedules this method by name and two other methods cancel it by name, so the
    // strings have to stay equal.
    t.Method("CompleteEngineStart", &VehicleController::CompleteEngineStart);
}

std::string VehicleController::LogName() const {
    return "VehicleController on '" + object().name + "'";
}

void VehicleController::OnCreated() {
    Validate(LogName());
    // An amount that is not finite means a full reserve here, while during a physics step it
    // counts as empty.
    nitroAmount = std::isfinite(nitroAmount) ? std::clamp(nitroAmount, 0.0f, nitroCapacity) : nitroCapacity;
    RouteSounds();
    RigidBody* body = object().Get<RigidBody>();
    if (!body) {
        Log::Error(LogName() + ": needs a RigidBody on its object; the car cannot drive");
        return;
    }
    body_ = body;
    BuildWheels();
    // Brakes the new car until its first physics step writes values of its own.
    HoldAtRest();
}

// A driven car must answer its inputs at once, so it never sleeps; a parked one may, once at rest.
void VehicleController::OnActivated() {
    if (body_) body_->SetNeverSleeps(true);
}

void VehicleController::BuildWheels() {
    std::erase_if(wheelModels, [this](const Handle<Transform>& model) {
        if (!model || model->object().IsChildOf(object())) return false;
        Log::Warning(LogName() + ": wheel model '" + model->object().name +
                     "' is not part of the car; it is not posed");
        return true;
    });
    btDiscreteDynamicsWorld& dynamics = PhysicsWorld::Of(engine()).BulletDynamics();
    // Both hooks capture this, so the RaycastCar must not outlive the controller; OnDestroyed
    // takes it out of the world and drops it.
    car_ = std::make_unique<RaycastCar>(
        body_->BulletBody(), dynamics,
        RaycastCar::Hooks{[this] { return ChassisReady(); }, [this] { PoseWheelModels(); }});
    for (int i = 0; i < kWheelCount; ++i)
        car_->AddWheel(btVector3(0, 0, 0), suspensionRestLengthMetres, wheelRadiusMetres, IsFront(i));
    // The wheels were added at the origin with no tuning of their own. This puts them in place
    // before the world can step the car.
    ApplyTuning(body_->MassKg());
    dynamics.addAction(car_.get());
}

// Tells whether forces on the body can have an effect. A body with an inverse mass of 0 is
// immovable to Bullet. The physics step and the RaycastCar hook both ask this.
bool VehicleController::ChassisReady() const {
    RigidBody* body = body_.Get();
    if (!body) return false;
    const btRigidBody& rigid = body->BulletBody();
    return rigid.isInWorld() && !rigid.isStaticOrKinematicObject() && rigid.getInvMass() > 0;
}

// Writes all wheel settings anew in each physics step, so a change of tuning, mass or handbrake
// takes effect in the next one. The mass must be above 0, since the suspension constants are
// divided by it.
void VehicleController::ApplyTuning(float massKg) {
    const Vec3 centreOfMass = body_->CentreOfMass();
    const float gravity = PhysicsWorld::Of(engine()).Gravity().Length();
    const float handbrake = HandbrakeShare();
    for (int i = 0; i < kWheelCount; ++i) {
        btWheelInfo& wheel = car_->getWheelInfo(i);
        Vec3 centre = IsFront(i) ? frontWheelPosition : rearWheelPosition;
        // The tuned positions are those of the right wheels, and the left ones mirror them: x =
        // 0.8 puts wheel 0 at -0.8 and wheel 1 at 0.8.
        if (IsLeft(i)) centre.x = -centre.x;
        // Bullet places a body's origin at its centre of mass, so the offset from the car's own
        // origin is taken out here and added back when the models are posed.
        wheel.m_chassisConnectionPointCS =
            RaycastCar::HardPoint(ToBullet(centre - centreOfMass), suspensionRestLengthMetres);
        wheel.m_suspensionRestLength1 = suspensionRestLengthMetres;
        // Bullet wants the travel in centimetres: 0.2 m becomes 20.
        wheel.m_maxSuspensionTravelCm = suspensionTravelMetres * 100.0f;
        wheel.m_wheelsRadius = wheelRadiusMetres;
        // Bullet's suspension constants are per kilogram of car.
        wheel.m_suspensionStiffness = suspensionStiffness / massKg;
        wheel.m_wheelsDampingCompression = suspensionCompressionDamping / massKg;
        wheel.m_wheelsDampingRelaxation = suspensionReboundDamping / massKg;
        wheel.m_maxSuspensionForce = massKg * gravity * kMaxSuspensionLoadInWeights;
        // The handbrake blends the rear grip toward its reduced share: with rearGrip 2 and
        // handbrakeRearGrip 0.5, half a pull leaves 1.5 and a full pull 1.
        wheel.m_frictionSlip =
            IsFront(i) ? frontGrip : rearGrip * (1.0f + (handbrakeRearGrip - 1.0f) * handbrake);
        wheel.m_rollInfluence = rollInfluence;
    }
}

// The RaycastCar stays in the physics world, so the drive force of the last step is replaced by
// the rest brakes. Clearing the boost means the next one has to pass the start threshold again.
void VehicleController::OnDeactivated() {
    boosting_ = false;
    HoldAtRest();
    if (body_) body_->SetNeverSleeps(false);
}

void VehicleController::HoldAtRest() {
    if (!car_) return;
    // Torque over radius is a force, and force times step length is the impulse Bullet expects:
    // 0.3 * 2000 / 0.3 * 0.02 = 40. The fixed step is used because this runs outside the physics
    // step.
    const float restImpulse =
        kRestBrakeShare * brakeTorqueNm / wheelRadiusMetres * clock().FixedStepSeconds();
    for (int i = 0; i < kWheelCount; ++i) {
        car_->applyEngineForce(0, i);
        car_->setBrake(restImpulse, i);
    }
}

void VehicleController::OnPhysicsStep() {
    // Past this check both car_ and body_ can be used without further tests, which the methods
    // called below rely on.
    if (!car_ || !ChassisReady()) return;
    const float seconds = clock().DeltaTime();
    RigidBody& body = *body_;
    Motion m;
    m.velocity = body.VelocityMetresPerSecond();
    m.forward = transform().Forward();
    m.up = transform().Up();
    m.speedMps = m.velocity.Length();
    m.forwardKmh = Dot(m.velocity, m.forward) * kKmhPerMps;
    m.massKg = body.MassKg();
    m.grounded = WheelsOnGround() > 0;

    ApplyTuning(m.massKg);
    // Has to precede Drive and ApplyBodyForces, which both read boosting_ for the speed cap; the
    // second also reads it for the push.
    boosting_ = BurnOrRefillNitro(seconds);
    Drive(m, seconds);
    ApplyBodyForces(m);
    // Comes last so that the car advances with the engine forces, brakes and steering set above.
    car_->StepBeforeWorld(seconds);
}

bool VehicleController::BurnOrRefillNitro(float seconds) {
    // The cleaned value is written back because ApplyBodyForces later multiplies the push by it.
    boostInput = Unit(boostInput);
    nitroAmount = std::isfinite(nitroAmount) ? std::clamp(nitroAmount, 0.0f, nitroCapacity) : 0.0f;
    // A boost under way may burn down to 0, but a new one needs the start share: with a capacity
    // of 100, at least 5.
    const bool canStart = boosting_ || nitroAmount >= nitroCapacity * kBoostStartShare;
    if (boostInput > 0 && nitroAmount > 0 && canStart && IsEngineRunning()) {
        // At 20 per second, half a press over 0.02 s uses 20 * 0.5 * 0.02 = 0.2.
        nitroAmount = std::max(0.0f, nitroAmount - nitroBurnPerSecond * boostInput * seconds);
        if (nitroAmount == 0) boostInput = 0;  // empty: whoever boosts has to press again
        return true;
    }
    // Also reached with the button held, when the reserve is below the start share or the engine
    // is not running.
    nitroAmount = std::min(nitroCapacity, nitroAmount + nitroRefillPerSecond * seconds);
    return false;
}

// Works from pedals to gear, from gear to engine speed, and from there through the torque curve to
// a force at the road, which the driven wheels share. Brakes and steering follow from the same
// measured motion.
void VehicleController::Drive(const Motion& m, float seconds) {
    PedalDemand pedals = Pedals::Resolve(
        {throttleInput, brakeInput, alwaysAccelerate, alwaysBrake, permanentBrake, m.forwardKmh});
    const bool running = IsEngineRunning();
    if (!running) pedals.drive = 0;

    const GearSet gears{gearRatios, reverseGearRatio, finalDriveRatio, shiftUpRpm, shiftDownRpm};
    // Taken from the car's speed and not from the wheels' own spin, so a sliding wheel does not
    // change the revs. At 72 km/h a wheel of 0.3 m turns 20 / 0.3 = 66.7 radians per second, about
    // 637 rpm.
    const float wheelRpm = std::fabs(m.forwardKmh / kKmhPerMps) / wheelRadiusMetres * kRpmPerRadianPerSecond;
    gearbox_.Step(gears, pedals.drive < 0, wheelRpm, seconds);
    const float ratio = gearbox_.TotalRatio(gears);
    // The idle speed is the floor, so a car at a standstill still gets the curve's torque at
    // idleRpm to pull away with.
    engineRpm_ = running ? std::max(idleRpm, wheelRpm * ratio) : 0.0f;

    // With maxRpm at 7000, the torque is whole up to 6800, half at 6900 and gone at 7000.
    const float limiter = std::clamp((maxRpm - engineRpm_) / kRevLimiterBandRpm, 0.0f, 1.0f);
    const float cap = SpeedCapKmh(pedals.drive >= 0);
    // With a cap of 200 km/h, half the force is left at 198.5 and none from 200 on.
    const float governor = std::clamp((cap - std::fabs(m.forwardKmh)) / kGovernorBandKmh, 0.0f, 1.0f);
    const float driveForce = TorqueCurve::TorqueAt(torqueCurve, engineRpm_) * limiter * pedals.drive * ratio *
                             drivetrainEfficiency / wheelRadiusMetres * governor;

    // Bullet's brake is the largest impulse per step that may stop a wheel's rolling.
    const float impulsePerNm = seconds / wheelRadiusMetres;
    // With the engine off or cranking, a pedal at 0.1 is raised to the rest share of 0.3, while
    // one at 0.8 keeps its 0.8.
    const float brakeShare = running ? pedals.brake : std::max(pedals.brake, kRestBrakeShare);
    const float brakeImpulse = brakeTorqueNm * brakeShare * impulsePerNm;
    const float handbrakeImpulse = handbrakeTorqueNm * HandbrakeShare() * impulsePerNm;

    // Two passes are needed: the force is split among the driven wheels that are free to roll, and
    // their number is known only once all the brakes are.
    float wheelBrake[kWheelCount];
    int drivenRolling = 0;
    for (int i = 0; i < kWheelCount; ++i) {
        wheelBrake[i] = brakeImpulse + (IsFront(i) ? 0.0f : handbrakeImpulse);
        if (IsDriven(driveWheels, i) && wheelBrake[i] == 0) ++drivenRolling;
    }
    for (int i = 0; i < kWheelCount; ++i) {
        // Bullet ignores the brake of a wheel that has an engine force, so a braked wheel gets none.
        const bool pushes = IsDriven(driveWheels, i) && wheelBrake[i] == 0;
        // With all wheels driven and the handbrake on, each front wheel gets half the force. A
        // wheel that pushes was itself counted, so the divisor is at least 1 wherever it is used.
        car_->applyEngineForce(pushes ? driveForce / float(drivenRolling) : 0.0f, i);
        car_->setBrake(wheelBrake[i], i);
    }

    const float steer = std::isfinite(steerInput) ? std::clamp(steerInput, -1.0f, 1.0f) : 0.0f;
    const float goal = steer * SteerLockDegrees();
    // The lock shrinks with speed, so the wheels can be on their way back even under a steady
    // input. Going from 20 degrees to -10 counts as returning until they pass straight.
    const bool returning = std::fabs(goal) < std::fabs(steerAngleDegrees_) || goal * steerAngleDegrees_ < 0;
    const float slew = steerSpeedDegreesPerSecond * (returning ? kSteerReturnSpeedup : 1.0f);
    steerAngleDegrees_ = MoveTowards(steerAngleDegrees_, goal, slew * seconds);
    for (int i = 0; i < kWheelCount; ++i)
        car_->setSteeringValue(IsFront(i) ? steerAngleDegrees_ * kRadiansPerDegree : 0.0f, i);
}

// The permanent brake acts as a full handbrake, so it also lowers the rear grip in ApplyTuning.
float VehicleController::HandbrakeShare() const {
    return permanentBrake ? 1.0f : Unit(handbrakeInput);
}

float VehicleController::SpeedCapKmh(bool forward) const {
    return forward ? maxSpeedKmh + (boosting_ ? nitroExtraSpeedKmh : 0.0f) : maxReverseSpeedKmh;
}

void VehicleController::ApplyBodyForces(const Motion& m) {
    RigidBody& body = *body_;
    // Near standstill the direction of the velocity is mostly noise, and at 0 the division would
    // fail.
    if (m.speedMps > 1e-3f) {
        const Vec3 along = m.velocity / m.speedMps;
        const float weight = m.massKg * PhysicsWorld::Of(engine()).Gravity().Length();
        // Rolling resistance fades in over the first m/s, so a car at rest does not jitter.
        const float rolling = m.grounded ? rollingResistance * weight * std::min(m.speedMps, 1.0f) : 0.0f;
        body.ApplyForce(-along * (dragCoefficient * m.speedMps * m.speedMps + rolling));

        // The margin of 1 km/h keeps this clear of the governor's band. When a boost ends at 225
        // km/h with a plain cap of 200, the car loses 18 km/h each second until about 201.
        if (m.grounded && std::fabs(m.forwardKmh) > SpeedCapKmh(m.forwardKmh >= 0) + 1.0f)
            body.ApplyForce(-along * (m.massKg * kLimiterDecelerationMps2));
    }
    // Presses along the car's own down axis and grows linearly with speed, whereas the drag above
    // grows with its square.
    if (m.grounded) body.ApplyForce(-m.up * (downForce * m.speedMps));
    // Pushes the body directly, past gears and grip, so it also acts in the air. Scaling by mass
    // gives heavy and light cars the same acceleration.
    if (boosting_) body.ApplyForce(m.forward * (m.massKg * nitroAccelerationMps2 * boostInput));
}

// Called back by the RaycastCar to move the visible wheels to where suspension, steering and
// rolling have put the simulated ones.
void VehicleController::PoseWheelModels() {
    for (int i = 0; i < kWheelCount; ++i) {
        btWheelInfo& wheel = car_->getWheelInfo(i);
        wheel.m_rotation =
            std::fmod(wheel.m_rotation, 2.0f * std::numbers::pi_v<float>);  // keeps its precision
        // A model's index is its wheel number. A short list or an empty handle leaves that wheel
        // without a model, but it is still simulated.
        if (size_t(i) >= wheelModels.size()) continue;
        Transform* model = wheelModels[size_t(i)].Get();
        if (!model || !model->Parent()) continue;
        // The wheel's pose in the car's own axes, then in its parent's.
        const btVector3 centreCS = wheel.m_chassisConnectionPointCS +
                                   wheel.m_wheelDirectionCS * wheel.m_raycastInfo.m_suspensionLength;
        const Vec3 position = FromBullet(centreCS) + body_->CentreOfMass();
        // The right-hand factor applies first: the wheel rolls about its axle, and then the rolled
        // wheel is steered about the up axis. Swapped, a steered wheel would wobble as it rolls.
        const Quat rotation = Quat::AngleAxis(wheel.m_steering * kDegreesPerRadian, Vec3::Up()) *
                              Quat::AngleAxis(wheel.m_rotation * kDegreesPerRadian, Vec3::Right());
        std::optional<Transform::Pose> parent =
            PoseRelativeTo(model->Parent()->object(), object(), Vec3::One());
        if (!parent) continue;
        const Quat toParent = parent->rotation.Inverse();
        // Undoes the parent's pose, because a model may hang below a node that is itself moved or
        // turned within the car.
        model->SetLocalPosition(toParent * (position - parent->position));
        model->SetLocalRotation(toParent * rotation);
    }
}

void VehicleController::OnFrame() {
    TuneEngineSound();
}

void VehicleController::TuneEngineSound() {
    AudioSource* sound = engineSound.Get();
    if (!sound || !sound->clip || !sound->IsActiveAndEnabled()) return;
    if (!IsEngineRunning()) {
        if (sound->IsPlaying()) sound->Stop();
        return;
    }
    if (!sound->IsPlaying()) sound->Play();
    // With idle at 1000 and a maximum of 7000, 4000 rpm is a share of 0.5, so pitches of 0.8 and 2
    // give 1.4.
    const float share = std::clamp((engineRpm_ - idleRpm) / (maxRpm - idleRpm), 0.0f, 1.0f);
    sound->pitch = engineSoundIdlePitch + (engineSoundMaxPitch - engineSoundIdlePitch) * share;
}

void VehicleController::RouteSounds() {
    SceneObject* sources = audioSourcesObject.Get();
    if (!sources || audioMixerGroup.empty()) return;
    MixerGroup();  // the group exists before its first source plays
    for (AudioSource* source : sources->GetAllInChildren<AudioSource>(true))
        if (source->mixerGroup.empty()) source->mixerGroup = audioMixerGroup;
}

AudioMixerGroup* VehicleController::MixerGroup() const {
    if (audioMixerGroup.empty()) return nullptr;
    AudioMixerGroup& group = AudioSystem::Of(engine()).AddGroup(audioMixerGroup);
    float volumeDb;
    // Adds the volume at 0 dB just when the group lacks it, so a level set earlier is kept.
    if (!group.GetFloat(kSfxVolumeParameter, volumeDb)) group.AddParameter(kSfxVolumeParameter, 0.0f);
    return &group;
}

// Skips the cranking sound and onEngineStarting. A start already under way is completed here, and
// its pending call is cancelled.
void VehicleController::StartEngineAtOnce() {
    CancelCall("CompleteEngineStart");
    if (engineState_ == EngineState::Running) return;
    engineState_ = EngineState::Running;
    onEngineStarted.Raise();
}

void VehicleController::StartEngine() {
    if (engineState_ != EngineState::Off) return;
    // Set before the sound and the event, so a handler sees Starting and a nested StartEngine
    // returns at the check above.
    engineState_ = EngineState::Starting;
    if (AudioSource* crank = engineStartSound.Get(); crank && crank->IsActiveAndEnabled()) crank->Play();
    onEngineStarting.Raise();
    if (engineStartSeconds > 0) {
        CallLater("CompleteEngineStart", engineStartSeconds);
    } else {
        CompleteEngineStart();
    }
}

void VehicleController::CompleteEngineStart() {
    // The state can change between scheduling and this call, for instance through a handler that
    // stops the engine. The check then prevents a false start or a second event.
    if (engineState_ != EngineState::Starting) return;
    engineState_ = EngineState::Running;
    onEngineStarted.Raise();
}

void VehicleController::StopEngine() {
    CancelCall("CompleteEngineStart");
    if (engineState_ == EngineState::Off) return;
    // State, revs and boost are cleared before the event, so its handlers see a stopped engine.
    engineState_ = EngineState::Off;
    engineRpm_ = 0;
    boosting_ = false;
    if (AudioSource* sound = engineSound.Get(); sound && sound->IsPlaying()) sound->Stop();
    onEngineStopped.Raise();
}

float VehicleController::SpeedKmh() const {
    RigidBody* body = body_.Get();
    return body ? body->VelocityMetresPerSecond().Length() * kKmhPerMps : 0.0f;
}

float VehicleController::ForwardSpeedKmh() const {
    RigidBody* body = body_.Get();
    return body ? Dot(body->VelocityMetresPerSecond(), transform().Forward()) * kKmhPerMps : 0.0f;
}

// Narrows the lock linearly up to the speed cap: from 35 degrees at rest to 10 at 200 km/h, it is
// 22.5 at 100 km/h.
float VehicleController::SteerLockDegrees() const {
    const float share = std::clamp(SpeedKmh() / maxSpeedKmh, 0.0f, 1.0f);
    return maxSteerAngleDegrees + (highSpeedSteerAngleDegrees - maxSteerAngleDegrees) * share;
}

float VehicleController::GripSteerLockDegrees() const {
    // A car on a wheel base L turning at angle δ follows a circle of about L / tan δ, so at speed
    // v it asks for v² tan δ / L sideways: the lock keeps that at fullLockLateralAccelerationMps2.
    const float speedMps = SpeedKmh() / kKmhPerMps;
    const float wheelBase = std::fabs(frontWheelPosition.z - rearWheelPosition.z);
    // At a standstill the formula below would divide by 0, and grip sets no limit there.
    if (speedMps <= 0) return SteerLockDegrees();
    // With a wheel base of 2.6 m and 9 m/s² allowed, 20 m/s gives atan(23.4 / 400), about 3.3
    // degrees. At 5 m/s it gives about 43, so a speed-based lock of 35 would decide.
    const float gripLimited =
        std::atan(wheelBase * fullLockLateralAccelerationMps2 / (speedMps * speedMps)) * kDegreesPerRadian;
    return std::min(SteerLockDegrees(), gripLimited);
}

int VehicleController::WheelsOnGround() const {
    if (!car_) return 0;
    int count = 0;
    for (int i = 0; i < kWheelCount; ++i) count += car_->getWheelInfo(i).m_raycastInfo.m_isInContact ? 1 : 0;
    return count;
}

void VehicleController::OnDestroyed() {
    if (!car_) return;
    // The world keeps a plain pointer to the action, so it has to be removed before the car is
    // freed. If the physics system is already gone, there is no list left to remove it from.
    if (auto* world = engine().GetSystem<PhysicsWorld>()) world->BulletDynamics().removeAction(car_.get());
    car_.reset();
}

}  // namespace bw
