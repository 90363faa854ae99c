/*
 * Checks scene loading, template copies and the asset cache against small JSON documents in a test
 * folder. A load is requested first and carried out by a later frame, so the tests run a frame
 * before looking at the result. The probes in the documents record when objects come and go.
 * Failed loads have to leave the current scene in place.
 */
#include <gtest/gtest.h>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The documents name the component type "Probe", which has to be registered before any of
        // them is loaded.
        ComponentRegistry::Register<Probe>();
        folder.Write("scenes/menu.json", R"({"objects": [
            {"name": "MenuRoot", "components": [{"type": "Probe"}],
             "children": [{"name": "Button", "tag": "UI"}]}]})");
        folder.Write("scenes/game.json",
                     R"({"objects": [{"name": "Level", "components": [{"type": "Probe"}]}]})");
        folder.Write("templates/car.json",
                     R"({"object": {"name": "Car", "tag": "Player", "position": [1, 2, 3],
            "components": [{"type": "Probe", "fields": {"label": "car"}}],
            "children": [{"name": "Wheel", "position": [0, -1, 0]}]}})");
        // The order of adding sets the build index: menu is 0, game is 1.
        engine.scenes().Add("menu", "scenes/menu.json");
        engine.scenes().Add("game", "scenes/game.json");
        Journal::Take();
    }
    // Declared before the engine, which is built from its root path; it is also destroyed after
    // the engine.
    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(SceneTest, LoadTakesOverOnALaterFrameAndKeepsMarkedObjects) {
    auto first = engine.scenes().LoadAsync("menu");
    EXPECT_FALSE(first->isDone);
    engine.RunFrame(1.0 / 60);
    // Nothing of the scene can be looked up before this holds, so the test stops here if the frame
    // did not finish the load.
    ASSERT_TRUE(first->isDone);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), 0);
    SceneObject* menuRoot = engine.FindObject("MenuRoot");
    ASSERT_NE(menuRoot, nullptr);
    SceneObject& keeper = engine.CreateObject("Keeper");
    keeper.Add<Probe>();
    keeper.KeepAcrossSceneLoads();
    // Keeps watch on the old root without pointing at a dead object once the scene is replaced.
    Handle<SceneObject> menuHandle = menuRoot;
    Journal::Take();

    // Index 1 is the game scene; loading works by index as well as by name.
    auto second = engine.scenes().LoadAsync(1);
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(second->isDone);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), 1);
    EXPECT_FALSE(menuHandle);
    ASSERT_NE(engine.FindObject("Keeper"), nullptr);
    ASSERT_NE(engine.FindObject("Level"), nullptr);
    // The old scene's objects go before the new scene's objects are created.
    auto lines = Journal::Take();
    // Gives a line's position in the journal, or the list's size if it is not there. A missing
    // "MenuRoot.destroyed" therefore fails the comparison below.
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    EXPECT_LT(at("MenuRoot.destroyed"), at("Level.created"));
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Keeper.destroyed"), 0);
}

TEST_F(SceneTest, UnknownSceneAndBrokenDocumentKeepTheCurrentScene) {
    LogCapture log;
    engine.scenes().LoadAsync("menu");
    engine.RunFrame(1.0 / 60);
    // An unknown name fails at once, with no frame run; the broken document further down fails
    // only when the frame tries to load it.
    EXPECT_TRUE(engine.scenes().LoadAsync("nowhere")->failed);
    // Replaces the valid document before the game scene is first loaded, so the load meets the
    // broken text.
    folder.Write("scenes/game.json", "{ not json");
    auto load = engine.scenes().LoadAsync("game");
    engine.RunFrame(1.0 / 60);
    EXPECT_TRUE(load->failed);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), 0);
    EXPECT_NE(engine.FindObject("MenuRoot"), nullptr);
    EXPECT_TRUE(log.Contains("no scene named 'nowhere'"));
    EXPECT_TRUE(log.Contains("scenes/game.json: not valid JSON"));
}

TEST_F(SceneTest, TemplateCopiesArePlacedAndComeToLife) {
    auto car = engine.assets().Load<Template>("templates/car.json");
    ASSERT_TRUE(car);
    SceneObject& parent = engine.CreateObject("Spawn");
    parent.transform().SetPosition({10, 0, 0});
    // The given position is in world space and replaces the template's own [1, 2, 3]. With the
    // parent at x = 10, world x = 5 becomes local x = -5.
    SceneObject* copy = engine.Instantiate(*car, Vec3{5, 0, 5}, Quat::FromEuler(0, 90, 0), &parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), &parent);
    EXPECT_EQ(copy->tag, "Player");
    EXPECT_NEAR(copy->transform().Position().x, 5, 1e-5);
    EXPECT_NEAR(copy->transform().LocalPosition().x, -5, 1e-5);
    // The wheel sits 1 m below the car, whatever the car's turn.
    Vec3 wheel = copy->FindChild("Wheel")->transform().Position();
    // The car stands at y = 0 and is turned only about the vertical axis, so the wheel's local y
    // of -1 is also its world y.
    EXPECT_NEAR(wheel.y, -1, 1e-5);
    EXPECT_EQ(copy->Get<Probe>()->label, "car");
    // Only the car's root has a probe, hence two lines. Its label was read from the template's
    // fields.
    EXPECT_EQ(Journal::Take(), (std::vector<std::string>{"Car.created", "Car.activated"}));
    EXPECT_NE(engine.Instantiate(*car), copy) << "each copy is its own tree";
}

TEST_F(SceneTest, UnreferencedAssetsAreUnloaded) {
    auto held = engine.assets().Load<Template>("templates/car.json");
    // The second reference is a temporary that ends with this statement, so afterwards held is the
    // only one outside the cache.
    EXPECT_EQ(engine.assets().Load<Template>("templates/car.json"), held) << "loaded once, then shared";
    // Nothing is unloaded while held still refers to the template; after the reset the same call
    // drops one asset.
    EXPECT_EQ(engine.assets().UnloadUnused(), 0);
    held.reset();
    EXPECT_EQ(engine.assets().UnloadUnused(), 1);
    EXPECT_EQ(engine.assets().LoadedCount(), 0u);
}

TEST_F(SceneTest, AssetPathsCannotLeaveTheAssetsFolder) {
    std::string error;
    // Covers a relative path that climbs out of the folder; the absolute path below is refused as
    // well. Both return null, and the reason goes into the string.
    EXPECT_EQ(engine.assets().Load<Template>("../outside.json", &error), nullptr);
    EXPECT_NE(error.find("not a path inside the assets folder"), std::string::npos);
    EXPECT_EQ(engine.assets().Load<Template>("/etc/passwd", &error), nullptr);
}

}  // namespace
}  // namespace bw::test
