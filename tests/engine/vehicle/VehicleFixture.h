#pragma once
// A fresh engine with physics on a wide flat ground, and cars built the way a car template
// builds them: a dynamic body with a box chassis and a VehicleController, tuned before the car
// comes to life.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/vehicle/VehicleController.h"

namespace bw::test {

class VehicleTest : public ::testing::Test {
protected:
    VehicleTest();

    /// A car at `position` facing `yawDegrees` (0: +Z), its engine running, settled on its wheels.
    VehicleController& Car(Vec3 position = {}, float yawDegrees = 0,
                           const std::function<void(VehicleController&)>& tune = {});
    void RunSeconds(double seconds) { engine.RunFor(seconds); }
    /// Runs until `done` holds or `limitSeconds` pass; the seconds it took, or -1.
    double RunUntil(const std::function<bool()>& done, double limitSeconds);
    static float YawDegrees(const VehicleController& car);

    Engine engine;
    PhysicsWorld& world = PhysicsWorld::Of(engine);
};

}  // namespace bw::test
