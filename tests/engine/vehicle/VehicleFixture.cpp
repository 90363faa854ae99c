/*
 * Sets up the ground and the cars that the vehicle tests share, and advances their simulated time.
 * Car() leaves a car ready to drive, and RunUntil steps the engine frame by frame, so every car
 * already in the engine moves on during either call.
 */
#include "tests/engine/vehicle/VehicleFixture.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"

namespace bw::test {

VehicleTest::VehicleTest() {
    // Two triangles: rays against a box kilometres wide lose their precision.
    constexpr float kHalfWidth = 2000;
    // Both triangles are wound the same way, so the cross product of their edges points up, toward
    // +Y.
    engine.CreateObject("Ground").Add<MeshCollider>().SetTriangles({{-kHalfWidth, 0, -kHalfWidth},
                                                                    {kHalfWidth, 0, -kHalfWidth},
                                                                    {kHalfWidth, 0, kHalfWidth},
                                                                    {-kHalfWidth, 0, kHalfWidth}},
                                                                   {0, 2, 1, 0, 3, 2});
}

VehicleController& VehicleTest::Car(Vec3 position, float yawDegrees,
                                    const std::function<void(VehicleController&)>& tune) {
    // Log messages quote this name, and tests match on it.
    SceneObject& car = engine.CreateObject("Car");
    car.SetActive(false);  // tuned first, as a template's fields are filled before it lives
    car.tag = "Player";
    car.transform().SetPositionAndRotation(position, Quat::FromEuler(0, yawDegrees, 0));
    auto& body = car.Add<RigidBody>();
    body.SetMassKg(1200);
    body.SetCentreOfMass({0, 0.45f, 0});
    auto& chassis = car.Add<BoxCollider>();
    chassis.SetSizeMetres({1.8f, 0.7f, 4.2f});
    chassis.SetCentre({0, 0.75f, 0});
    auto& controller = car.Add<VehicleController>();
    // Runs after the defaults above, so a test can override them; an empty function is skipped.
    if (tune) tune(controller);
    car.SetActive(true);
    controller.StartEngineAtOnce();
    RunSeconds(1);  // settles on its suspension
    return controller;
}

double VehicleTest::RunUntil(const std::function<bool()>& done, double limitSeconds) {
    const double start = engine.clock().Time();
    while (engine.clock().Time() - start < limitSeconds) {
        if (done()) return engine.clock().Time() - start;
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }
    // The last frame may step past the limit, so the condition gets one more look; the time
    // returned can then slightly exceed the limit.
    return done() ? engine.clock().Time() - start : -1;
}

float VehicleTest::YawDegrees(const VehicleController& car) {
    // Brings angles above 180 into the negative range: 350 becomes -10, so a left turn reads as
    // negative.
    float yaw = car.transform().Euler().y;
    return yaw > 180 ? yaw - 360 : yaw;
}

}  // namespace bw::test
