// One physics step of a race: the player's car and five computer cars driving on a level-sized
// static mesh (400 m square, 20,000 triangles of gentle hills), behaviours' physics step included.
// Target: at most 0.5 ms per step on one core.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/vehicle/AiDriver.h"
#include "engine/vehicle/AiWaypointPath.h"
#include "engine/vehicle/VehicleController.h"

namespace {

constexpr int kCellsPerSide = 100;
constexpr float kCellMetres = 4;
// Each further car adds a ring 18 m wider: five reach a radius of 40 + 18 × 4 = 112 m, inside the
// level's half side of 200 m, while ten would reach 202 m and leave the mesh.
constexpr int kComputerCars = 5;
constexpr int kRingPoints = 24;

// The mesh, the cars' start heights and the waypoints all take their height from this formula, so
// they agree on where the ground is. It stays within 0.6 m of zero.
float HillHeight(float x, float z) {
    return 0.6f * std::sin(x / 23) * std::cos(z / 29);
}

void BuildLevel(bw::Engine& engine) {
    std::vector<bw::Vec3> vertices;
    std::vector<int> indices;
    const float half = kCellsPerSide * kCellMetres / 2;
    for (int i = 0; i <= kCellsPerSide; ++i)
        for (int j = 0; j <= kCellsPerSide; ++j) {
            const float x = -half + float(i) * kCellMetres, z = -half + float(j) * kCellMetres;
            vertices.push_back({x, HillHeight(x, z), z});
        }
    // Vertices lie in rows of equal x with z running fastest, 101 to a row because 100 cells have
    // 101 edges. Cell i = 1, j = 2 gets a = 103 and b = 204, so its triangles are 103, 104, 204
    // and 204, 104, 205. Both wind the same way, with right-hand normals pointing up; swapping two
    // indices would turn a triangle over.
    const int row = kCellsPerSide + 1;
    for (int i = 0; i < kCellsPerSide; ++i)
        for (int j = 0; j < kCellsPerSide; ++j) {
            const int a = i * row + j, b = a + row;
            indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
        }
    engine.CreateObject("Level").Add<bw::MeshCollider>().SetTriangles(std::move(vertices),
                                                                      std::move(indices));
}

bw::VehicleController& AddCar(bw::Engine& engine, bw::Vec3 position, float yawDegrees) {
    bw::SceneObject& car = engine.CreateObject("Car");
    // Inactive until the body, collider and controller are added and set, so the car becomes
    // active once, as a whole.
    car.SetActive(false);
    car.transform().SetPositionAndRotation(
        position + bw::Vec3{0, HillHeight(position.x, position.z) + 0.2f, 0},
        bw::Quat::FromEuler(0, yawDegrees, 0));
    auto& body = car.Add<bw::RigidBody>();
    body.SetMassKg(1200);
    body.SetCentreOfMass({0, 0.45f, 0});
    auto& chassis = car.Add<bw::BoxCollider>();
    chassis.SetSizeMetres({1.8f, 0.7f, 4.2f});
    // The box spans 0.4 to 1.1 m above the car's origin, which leaves the centre of mass, at 0.45
    // m, near its floor.
    chassis.SetCentre({0, 0.75f, 0});
    auto& controller = car.Add<bw::VehicleController>();
    car.SetActive(true);
    controller.StartEngineAtOnce();
    return controller;
}

// A computer car going round a ring of its own, clockwise seen from above.
bw::AiDriver& AddComputerCar(bw::Engine& engine, int index) {
    const float radius = 40 + 18 * float(index);
    bw::SceneObject& ring = engine.CreateObject("Ring" + std::to_string(index));
    ring.SetActive(false);
    for (int i = 0; i < kRingPoints; ++i) {
        // Steps of 15 degrees from +z towards +x: point 0 is at (0, radius) and point 6 at
        // (radius, 0).
        const float a = 2 * std::numbers::pi_v<float> * float(i) / kRingPoints;
        const float x = radius * std::sin(a), z = radius * std::cos(a);
        engine.CreateObject("Waypoint", &ring).transform().SetPosition({x, HillHeight(x, z), z});
    }
    auto& path = ring.Add<bw::AiWaypointPath>();
    ring.SetActive(true);
    // Starts on point 0, where the ring heads towards +x, hence the quarter turn. The height is
    // left at 0 because AddCar adds the ground's.
    bw::VehicleController& car = AddCar(engine, {0, 0, radius}, 90);
    bw::SceneObject& carObject = car.object();
    // AddCar returns an active car, so it is switched off again until the driver has its path. The
    // driver keeps a plain pointer to a component of the ring object, which therefore has to
    // outlive it.
    carObject.SetActive(false);
    auto& driver = carObject.Add<bw::AiDriver>();
    driver.path = &path;
    carObject.SetActive(true);
    return driver;
}

void StepRaceOfSixCars(benchmark::State& state) {
    bw::Engine engine;
    BuildLevel(engine);
    // The player circles inside the smallest ring, held to a speed that keeps the circle tight.
    bw::VehicleController& player = AddCar(engine, {0, 0, -10}, 0);
    player.maxSpeedKmh = 40;
    player.throttleInput = 1;
    player.steerInput = 1;
    std::vector<bw::AiDriver*> drivers;
    drivers.reserve(kComputerCars);
    for (int i = 0; i < kComputerCars; ++i) drivers.push_back(&AddComputerCar(engine, i));
    const float step = engine.clock().FixedStepSeconds();
    engine.RunFor(3, step);  // everyone under way

    for (auto _ : state) engine.RunFrame(step);  // exactly one physics step per frame

    // Laps include any finished during the warm-up, and the player's speed is the one after the
    // last step, not an average.
    int laps = 0;
    for (const bw::AiDriver* driver : drivers) laps += driver->LapsCompleted();
    state.counters["cars"] = 1 + kComputerCars;
    state.counters["triangles"] = 2.0 * kCellsPerSide * kCellsPerSide;
    state.counters["playerKmh"] = player.SpeedKmh();
    state.counters["computerLaps"] = laps;
}

BENCHMARK(StepRaceOfSixCars)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
