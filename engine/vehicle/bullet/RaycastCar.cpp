#include "engine/vehicle/bullet/RaycastCar.h"

#include <utility>

namespace bw {
namespace {

const btVector3 kWheelDown(0, -1, 0);
// With this axle Bullet's wheel forward is +Z, so steering and engine force read as ours.
const btVector3 kWheelAxle(-1, 0, 0);

}  // namespace

RaycastCar::RaycastCar(btRigidBody& chassis, btCollisionWorld& world, Hooks hooks)
    : RaycasterHolder{ChassisRaycaster(world, chassis)},
      btRaycastVehicle(btVehicleTuning(), &chassis, &raycaster),
      hooks_(std::move(hooks)) {
    setCoordinateSystem(0, 1, 2);
}

btVector3 RaycastCar::HardPoint(const btVector3& centreCS, float restLengthMetres) {
    return centreCS - kWheelDown * restLengthMetres;
}

void RaycastCar::AddWheel(const btVector3& centreCS, float restLengthMetres, float radiusMetres, bool front) {
    btWheelInfo& wheel = addWheel(HardPoint(centreCS, restLengthMetres), kWheelDown, kWheelAxle,
                                  restLengthMetres, radiusMetres, btVehicleTuning(), front);
    // Bullet fills these at the first step; until then the wheel hangs at rest, touching nothing.
    wheel.m_raycastInfo.m_isInContact = false;
    wheel.m_raycastInfo.m_suspensionLength = restLengthMetres;
    wheel.m_raycastInfo.m_groundObject = nullptr;
    wheel.m_wheelsSuspensionForce = 0;
    wheel.m_skidInfo = 1;
}

void RaycastCar::StepBeforeWorld(float seconds) {
    if (!hooks_.chassisReady()) return;
    UpdateWheels(seconds);
    updatedBeforeWorldStep_ = true;
}

void RaycastCar::UpdateWheels(float seconds) {
    // The rays go from each suspension's top along its direction, as btRaycastVehicle::rayCast casts them.
    btVector3 boxMin(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
    btVector3 boxMax = -boxMin;
    for (int i = 0; i < getNumWheels(); ++i) {
        btWheelInfo& wheel = m_wheelInfo[i];
        updateWheelTransformsWS(wheel, false);
        const btVector3& from = wheel.m_raycastInfo.m_hardPointWS;
        const btVector3 to = from + wheel.m_raycastInfo.m_wheelDirectionWS *
                                        (wheel.getSuspensionRestLength() + wheel.m_wheelsRadius);
        boxMin.setMin(from);
        boxMin.setMin(to);
        boxMax.setMax(from);
        boxMax.setMax(to);
    }
    const btVector3 slack(kGatherSlackMetres, kGatherSlackMetres, kGatherSlackMetres);
    raycaster.GatherWithin(boxMin - slack, boxMax + slack);
    updateVehicle(seconds);
    raycaster.Forget();
}

void RaycastCar::updateAction(btCollisionWorld*, btScalar step) {
    const bool updated = std::exchange(updatedBeforeWorldStep_, false);
    if (!hooks_.chassisReady()) return;
    // A parked car asleep on its wheels needs no suspension until something wakes it.
    if (!updated && !getRigidBody()->isActive()) return;
    if (!updated) UpdateWheels(step);
    hooks_.afterStep();
}

}  // namespace bw
