/*
 * Loads a complete walking figure from a scene document and drives it with a scripted key. It
 * first checks that ids in the text became references between the components, then that input
 * passes through the motor in camera space and moves the body. The camera in turn has to keep up
 * with the figure it orbits.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/character/ChaseFollow.h"
#include "engine/character/HumanoidInput.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "engine/character/RegisterCharacterBehaviours.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RegisterPhysicsBehaviours.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

// A walking figure wired up the way a scene does it: the motor sees its input from the walk camera,
// which orbits the figure; the follow camera on the same object waits, disabled.
constexpr const char* kYard = R"({"objects": [
    {"name": "Ground", "position": [0, -0.5, 0],
     "components": [{"type": "BoxCollider", "fields": {"size": [40, 1, 40]}}]},
    {"id": "driver", "name": "Driver", "tag": "Humanoids", "components": [
        {"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 1.7, "centre": [0, 0.85, 0]}},
        {"type": "RigidBody", "fields": {"massKg": 60}},
        {"type": "HumanoidMotor", "fields": {"walkSpeed": 2, "inputSpace": "View", "view": "walkCam"}},
        {"type": "HumanoidInput", "fields": {"stickRadiusPixels": 90, "stickAreaMax": [0.4, 0.6]}}]},
    {"id": "walkCam", "name": "WalkCamera", "components": [
        {"type": "OrbitLookRig", "fields": {"target": "driver", "yawDegrees": 90, "distanceMetres": 3}},
        {"type": "ChaseFollow", "enabled": false, "fields": {"target": "driver", "distanceMetres": 5}}]}]})";

TEST(CharacterDocument, TheSceneWiresTheKitAndTheKeysWalkWhereTheCameraLooks) {
    RegisterPhysicsBehaviours();
    RegisterCharacterBehaviours();
    AssetFolder folder;
    folder.Write("scenes/yard.json", kYard);
    // Declared before the engine so that it is destroyed after it: the Input system owned by the
    // engine reads from this script.
    ScriptedInput script;
    Engine engine{EngineSettings{folder.Root()}};
    engine.AddSystem(std::make_unique<Input>(script));
    engine.scenes().Add("yard", "scenes/yard.json");
    engine.scenes().LoadAsync("yard");
    engine.RunFrames(1);

    SceneObject* driver = engine.FindObject("Driver");
    SceneObject* camera = engine.FindObject("WalkCamera");
    ASSERT_NE(driver, nullptr);
    ASSERT_NE(camera, nullptr);
    // The motor adds a capsule of its own when it finds none, so a second one here would mean the
    // authored shape had been overlooked.
    EXPECT_EQ(driver->GetAll<CapsuleCollider>().size(), 1u) << "the authored capsule is used";
    EXPECT_EQ(driver->Get<HumanoidInput>()->stickAreaMax, (Vec2{0.4f, 0.6f}));
    EXPECT_EQ(driver->Get<HumanoidMotor>()->view.Get(), &camera->transform());
    EXPECT_EQ(camera->Get<ChaseFollow>()->target.Get(), &driver->transform());

    script.PressKey(Key::W);
    engine.RunFor(1.0);
    const Vec3 feet = driver->transform().Position();
    // Yaw 90 points the camera along +X, so W means +X. One second at 2 m/s covers at most 2 m,
    // and the margin down to 1.6 leaves room for turning from the initial +Z.
    EXPECT_GT(feet.x, 1.6f) << "ahead of a camera looking along +X, at 2 m/s after the turn";
    EXPECT_NEAR(feet.z, 0, 0.2f);
    EXPECT_NEAR(feet.y, 0, 0.01f);
    // The orbit centre is 1.5 m above the feet. Staying about 3 m from it also shows that the
    // disabled follower, set to 5 m, does not pull the camera away.
    EXPECT_NEAR(Distance(camera->transform().Position(), feet + Vec3{0, 1.5f, 0}), 3, 0.3f);
}

}  // namespace
}  // namespace bw::test
