#pragma once
// A headless engine with scripted input and a physics world, a flat static ground and walking
// figures, for the character kit's tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/character/HumanoidMotor.h"
#include "engine/character/Yaw.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace bw::test {

class CharacterTest : public ::testing::Test {
protected:
    static constexpr Vec2 kScreenPixels{1280, 800};

    /// A static box whose top face lies at y = 0, `size` across, centred on the origin.
    SceneObject& Ground(Vec3 size = {40, 1, 40}) {
        SceneObject& ground = engine.CreateObject("Ground");
        ground.transform().SetPosition({0, -size.y / 2, 0});
        ground.Add<BoxCollider>().SetSizeMetres(size);
        return ground;
    }
    /// A figure with its feet at `feet`, facing +Z, walked by a motor (which adds capsule and body).
    HumanoidMotor& Figure(Vec3 feet = {}, MotorInputSpace space = MotorInputSpace::Figure) {
        SceneObject& figure = engine.CreateObject("Figure");
        figure.transform().SetPosition(feet);
        HumanoidMotor& motor = figure.Add<HumanoidMotor>();
        motor.inputSpace = space;
        return motor;
    }
    static float Yaw(const Transform& t) { return YawDegrees(t.Forward()); }
    /// Degrees the object's up leans away from the world's.
    static float TiltDegrees(const Transform& t) {
        return std::acos(std::min(1.0f, t.Up().y)) * kDegreesPerRadian;
    }

    ScriptedInput script;  // outlives the engine, which holds the Input reading it
    Engine engine;
    Input& input = engine.AddSystem(std::make_unique<Input>(script));
    PhysicsWorld& world = PhysicsWorld::Of(engine);
};

}  // namespace bw::test
