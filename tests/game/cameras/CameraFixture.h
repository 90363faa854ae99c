#pragma once
// An engine with scripted touches and a gameplay controller whose current car stands at kCarAt.
// The controller and the car sit on inactive objects: the rigs only read them, nothing of the
// gameplay runs.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/GameManager.h"

namespace bw::game::test {

constexpr double kFrame = Clock::kHeadlessFrameSeconds;
constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

inline void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Degrees about the world up axis, 0 facing +Z and 90 facing +X.
inline float YawDegrees(const Transform& t) {
    const Vec3 f = t.Forward();
    return std::atan2(f.x, f.z) * kDegreesPerRadian;
}

/// The signed turn from one yaw to another, the short way round.
inline float Turn(float fromDegrees, float toDegrees) {
    return std::remainder(toDegrees - fromDegrees, 360.0f);
}

/// Whether `t` looks straight at `point`.
inline bool LooksAt(const Transform& t, Vec3 point) {
    return Dot(t.Forward(), (point - t.Position()).Normalized()) > 0.999f;
}

class CameraTest : public ::testing::Test {
protected:
    static constexpr Vec3 kCarAt{10, 0, 20};

    CameraTest() {
        engine.AddSystem(std::make_unique<Input>(script));
        SceneObject& controllerObject = Dormant("GameManager");
        game = &controllerObject.Add<GameManager>();
        GameManager::instance = game;
        SceneObject& carObject = Dormant("Car");
        carObject.transform().SetPosition(kCarAt);
        game->carControl = &carObject.Add<VehicleController>();
    }

    SceneObject& Dormant(std::string name) {
        SceneObject& o = engine.CreateObject(std::move(name));
        o.SetActive(false);
        return o;
    }
    Transform& Car() { return game->carControl->transform(); }

    /// One finger down at `from`, then moved to each of `path` frame by frame; it stays down.
    void Drag(Vec2 from, std::initializer_list<Vec2> path, int finger = 1) {
        script.TouchDown(finger, from);
        engine.RunFrame(kFrame);
        for (Vec2 to : path) {
            script.TouchMove(finger, to);
            engine.RunFrame(kFrame);
        }
    }

    Engine engine;
    ScriptedInput script;
    GameManager* game = nullptr;
};

}  // namespace bw::game::test
