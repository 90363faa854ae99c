#pragma once
// Bullet's raycast vehicle on a car's chassis body, with our axes (+X right, +Y up, +Z forward:
// positive steering turns right, positive engine force drives forward).
//
// Its wheels work once per physics step, preferably before the world steps (StepBeforeWorld,
// from the driving controller), so the suspension's push and gravity meet within one step and a
// resting car reads no speed. As a Bullet action it also works after the world's step when nobody
// updated it before (a disabled controller), so a car never sinks onto its chassis. It works only
// while the owner says the chassis is ready (a live, dynamic body in the world), and after each
// world step it tells the owner, which poses the wheel models.
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include <functional>

#include "engine/vehicle/bullet/ChassisRaycaster.h"

namespace bw {

// The raycaster is built before the vehicle that keeps a pointer to it.
struct RaycasterHolder {
    ChassisRaycaster raycaster;
};

class RaycastCar final : private RaycasterHolder, public btRaycastVehicle {
public:
    struct Hooks {
        std::function<bool()> chassisReady;
        std::function<void()> afterStep;
    };

    RaycastCar(btRigidBody& chassis, btCollisionWorld& world, Hooks hooks);

    /// A wheel whose centre sits at `centreCS` (chassis space, at rest) with its suspension above it.
    void AddWheel(const btVector3& centreCS, float restLengthMetres, float radiusMetres, bool front);
    /// Where the suspension's top sits in chassis space for a wheel centre at rest.
    static btVector3 HardPoint(const btVector3& centreCS, float restLengthMetres);

    /// The wheels' work for this step, before the world steps (the driving controller calls it).
    void StepBeforeWorld(float seconds);
    void updateAction(btCollisionWorld* world, btScalar step) override;

private:
    // Gathers what the wheel rays may meet, then updates the wheels.
    void UpdateWheels(float seconds);

    // Rounding room around the rays' box: a thing this far outside it is gathered all the same.
    static constexpr float kGatherSlackMetres = 0.01f;

    Hooks hooks_;
    bool updatedBeforeWorldStep_ = false;
};

}  // namespace bw
