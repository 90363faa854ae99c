#pragma once
// The driving controller of a car: four raycast wheels with suspension and grip, an engine with
// a torque curve, an automatic gearbox, brakes, steering and nitro, tuned by VehicleTuning's
// fields from the car template. Whoever drives the car writes its inputs (the player's
// DrivingButtons, an AiDriver, game code); the controller turns them into wheel forces at every
// physics step.
//
// Needs a dynamic RigidBody and at least one collider on its object (the chassis). Disabled, the
// car does not drive itself: its wheels keep carrying it and it brakes to rest. A car whose
// engine is off is parked: it brakes to rest too and ignores the throttle.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/core/Transform.h"
#include "engine/vehicle/AutomaticGearbox.h"
#include "engine/vehicle/EngineState.h"
#include "engine/vehicle/VehicleTuning.h"

namespace bw {

class AudioMixerGroup;
class AudioSource;
class RaycastCar;
class RigidBody;

class VehicleController final : public Behaviour, public VehicleTuning {
public:
    static constexpr int kWheelCount = 4;  // front left, front right, rear left, rear right
    /// The mixer parameter, in dB, that the game sets to the player's sound-effects volume.
    static constexpr const char* kSfxVolumeParameter = "SFXVolume";

    VehicleController();
    ~VehicleController() override;

    // Inputs, written by whoever drives the car. Out-of-range values are clamped where read.
    float throttleInput = 0;        // 0..1
    float brakeInput = 0;           // 0..1; held at a standstill it drives backwards
    float steerInput = 0;           // -1 full left .. 1 full right
    float handbrakeInput = 0;       // 0..1, brakes the rear wheels and loosens their grip
    float boostInput = 0;           // 0..1, burns nitro; the car lets go of it when the reserve runs dry
    bool alwaysAccelerate = false;  // the throttle counts as full, whatever throttleInput says
    bool alwaysBrake = false;       // the brakes count as fully held (they never reverse the car)
    bool permanentBrake = false;    // the car brakes to a stop and stays stopped, whatever the inputs

    float nitroAmount = 100;  // the reserve left, 0..nitroCapacity; full when the car is made

    // Sound.
    Handle<SceneObject> audioSourcesObject;  // the child holding the car's audio sources
    std::string audioMixerGroup = "SFX";     // the group every source under audioSourcesObject plays through
    Handle<AudioSource> engineSound;  // optional: looped while the engine runs, pitch following its speed
    Handle<AudioSource> engineStartSound;  // optional: played when StartEngine cranks
    float engineSoundIdlePitch = 0.7f;     // engine sound pitch at idleRpm
    float engineSoundMaxPitch = 2.0f;      // and at maxRpm

    /// Optional wheel meshes (front left, front right, rear left, rear right), posed after every
    /// physics step; they must carry no colliders.
    std::vector<Handle<Transform>> wheelModels;

    static void Describe(FieldTable<VehicleController>& t);

    /// Running at once, without the start-up.
    void StartEngineAtOnce();
    /// Cranks for engineStartSeconds (onEngineStarting now, onEngineStarted when it runs).
    /// Nothing happens while it already starts or runs.
    void StartEngine();
    void StopEngine();
    bool IsEngineRunning() const { return engineState_ == EngineState::Running; }
    EngineState CurrentEngineState() const { return engineState_; }

    Notification<> onEngineStarting;  // the start-up began (its sound starts here)
    Notification<> onEngineStarted;   // the engine runs
    Notification<> onEngineStopped;

    /// Speed over the ground, either way.
    float SpeedKmh() const;
    /// Speed along the car's nose; negative rolling backwards.
    float ForwardSpeedKmh() const;
    float EngineRpm() const { return engineRpm_; }
    /// 1 is first gear, -1 reverse.
    int Gear() const { return gearbox_.Gear(); }
    /// The steering lock at the current speed, degrees: steerInput ±1 turns the wheels this far
    /// (maxSteerAngleDegrees at a standstill, highSpeedSteerAngleDegrees at maxSpeedKmh).
    float SteerLockDegrees() const;
    /// The lock a player's full steering gets: SteerLockDegrees() while slow, then narrowing with
    /// the square of the speed so that it asks for at most fullLockLateralAccelerationMps2 sideways.
    float GripSteerLockDegrees() const;
    /// The front wheels' steering angle now, degrees; positive to the right.
    float SteerAngleDegrees() const { return steerAngleDegrees_; }
    int WheelsOnGround() const;
    bool IsBoosting() const { return boosting_; }

    /// The car's body; null (logged at creation) when its object has none.
    RigidBody* Body() const { return body_.Get(); }
    /// The mixer group its sounds go through, made with an SFXVolume parameter of 0 dB if the
    /// audio system has none of that name; null when audioMixerGroup is empty.
    AudioMixerGroup* MixerGroup() const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    struct Motion;

    void CompleteEngineStart();
    std::string LogName() const;
    bool ChassisReady() const;
    void BuildWheels();
    void ApplyTuning(float massKg);
    bool BurnOrRefillNitro(float seconds);
    void Drive(const Motion& m, float seconds);
    void ApplyBodyForces(const Motion& m);
    float HandbrakeShare() const;
    /// The speed the engine pushes to, forward (raised while boosting) or in reverse.
    float SpeedCapKmh(bool forward) const;
    void HoldAtRest();
    void PoseWheelModels();
    void RouteSounds();
    void TuneEngineSound();

    Handle<RigidBody> body_;
    std::unique_ptr<RaycastCar> car_;
    AutomaticGearbox gearbox_;
    EngineState engineState_ = EngineState::Off;
    float engineRpm_ = 0;
    float steerAngleDegrees_ = 0;
    bool boosting_ = false;
};

}  // namespace bw
