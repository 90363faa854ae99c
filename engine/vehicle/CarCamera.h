#pragma once
// The chase camera, on the camera's object. Every frame, after everything has moved, the follow
// step places the camera behind its target car (followDistance back, followHeight up, turned by
// the orbit angles) with smoothing and turns it toward the car; then, when orbitEnabled, the
// orbit step moves the orbit angles: up toward the upper limit while customFlipFollow is set,
// otherwise back to 0 once nobody has orbited for orbitReturnDelaySeconds. The J key toggles
// customFlipFollow. When something solid (a rail, a pillar, a wall of the track) stands between
// the car and the camera's place, the camera comes in to this side of it and rises a little, so
// the car stays in view.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace bw {

class CarCamera final : public Behaviour {
public:
    Handle<Transform> target;  // the car followed; set it with SetTarget

    float followDistance = 6;      // metres behind the car, along the ground
    float followHeight = 2;        // metres above the car's origin
    float lookAtHeight = 1;        // the camera looks at this point above the car's origin
    float positionSmoothing = 6;   // per second: share of the way to its place the camera closes each second
    float rotationSmoothing = 10;  // per second, likewise for turning toward the car
    bool keepCarInView = true;     // come in front of whatever blocks the line to the car
    float viewClearanceMetres = 0.3f;  // how far short of a blocker the camera stays

    bool orbitEnabled = true;                 // whether the orbit step runs for this view
    float horizontalOrbitDegrees = 0;         // around the car, clockwise seen from above (as yaw turns)
    float verticalOrbitDegrees = 0;           // up over the car
    float horizontalOrbitLimitDegrees = 180;  // either way
    float verticalOrbitMinDegrees = -10;
    float verticalOrbitMaxDegrees = 60;    // the upper limit
    float orbitReturnDelaySeconds = 1.5f;  // without orbit input, the angles start back to 0 after this
    float orbitReturnSpeed = 2;            // per second: share of the angles given back each second

    /// While set the orbit step raises the camera toward verticalOrbitMaxDegrees (a flip stunt)
    /// and does not return the angles to 0.
    bool customFlipFollow = false;

    static void Describe(FieldTable<CarCamera>& t);

    /// Follows this car from now on and remembers the follow distance of this moment, which
    /// CustomeResetCamera brings back. Null stops following.
    void SetTarget(Transform* car);
    void SetTarget(SceneObject& car) { SetTarget(&car.transform()); }
    float FollowDistanceAtTarget() const { return distanceAtTarget_; }

    /// Turns the view around the car by these degrees (a drag on the screen), within the limits.
    void Orbit(float horizontalDegrees, float verticalDegrees);

    /// Clears customFlipFollow, then brings both orbit angles to 0 and the follow distance back to
    /// the one it had when it got its car, with linear tweens of `seconds`; 0 puts the camera back
    /// at once (also its place, at the next follow step). Writes "reset called" to the log.
    void CustomeResetCamera(float seconds);
    bool IsResetting() const {
        return horizontalTween_.IsPlaying() || verticalTween_.IsPlaying() || distanceTween_.IsPlaying();
    }

    /// Where the follow step puts the camera when smoothing has caught up.
    Vec3 RestingPosition() const;

protected:
    void OnCreated() override;
    void OnFrame() override;
    void OnAfterFrame() override;

private:
    void FollowStep(float seconds);
    /// `position`, or a place nearer the car and a little higher when the track blocks the line
    /// from the car's body to it.
    Vec3 InView(const Transform& car, Vec3 position) const;
    void OrbitStep(float seconds);
    void StopReset();

    float distanceAtTarget_ = 6;
    float secondsSinceOrbitInput_ = 0;
    Vec3 lastHeading_ = Vec3::Forward();
    bool snapNextFollow_ = true;  // the first follow step places the camera without smoothing
    Tween horizontalTween_, verticalTween_, distanceTween_;
};

}  // namespace bw
