/*
 * Loads scenes from JSON files in a temporary asset folder and checks that navigation follows the
 * scene. The fixture writes and registers three scenes; Load switches to one of them, and one more
 * frame is needed before NavSystem has the mesh of the new ground. The tests compare two scenes
 * with ground in different places and check the message for a box that cannot exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSystem.h"
#include "engine/nav/RegisterNavBehaviours.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

class NavSceneTest : public ::testing::Test {
protected:
    NavSceneTest() {
        // The scene files name NavWalkable, NavObstacle and NavAgent as text, so these types have
        // to be known before a scene is loaded.
        RegisterNavBehaviours();
        // The crate lists no boxes and takes its extent from its object: scale 4 by 2 by 4 around
        // the origin blocks x from -2 to 2.
        folder.Write("scenes/harbour.json", R"({"objects": [
            {"name": "Quay", "components": [{"type": "NavWalkable",
                "fields": {"boxes": [{"centre": [0, -0.1, 0], "size": [20, 0.2, 20]}]}}]},
            {"name": "Crate", "position": [0, 1, 0], "scale": [4, 2, 4], "components": [{"type": "NavObstacle"}]},
            {"name": "Walker", "position": [-8, 0, 0.5],
             "components": [{"type": "NavAgent", "fields": {"speed": 2, "stopWithinMetres": 0.3}}]}]})");
        folder.Write("scenes/pier.json", R"({"objects": [
            {"name": "Pier", "position": [100, -0.1, 0], "scale": [10, 0.2, 10], "components": [{"type": "NavWalkable"}]}]})");
        folder.Write("scenes/broken.json", R"({"objects": [
            {"name": "Quay", "components": [{"type": "NavWalkable", "fields": {"boxes": [{"size": [1, -1, 1]}]}}]}]})");
        engine.scenes().Add("harbour", "scenes/harbour.json");
        engine.scenes().Add("pier", "scenes/pier.json");
        engine.scenes().Add("broken", "scenes/broken.json");
    }
    void Load(const char* scene) {
        engine.scenes().LoadAsync(scene);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);  // takes over at the end of this frame
    }
    // Declared before the engine, which is constructed with this folder's root.
    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(NavSceneTest, EachSceneGetsTheMeshOfItsOwnGroundOnItsFirstFrame) {
    Load("harbour");
    NavSystem& nav = NavSystem::Of(engine);
    // Read between the switch and the next frame, so the later comparison shows that the build
    // belongs to that frame.
    const int versionAfterLoad = nav.MeshVersion();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_GT(nav.MeshVersion(), versionAfterLoad) << "built at the start of the new scene's first frame";
    const NavMesh& quay = nav.Mesh();
    ASSERT_FALSE(quay.IsEmpty());
    EXPECT_TRUE(quay.Raycast({-8, 0, 0}, {8, 0, 0}).blocked)
        << "the crate, sized by its object's scale, is cut out";
    NavAgent* agent = engine.FindObject("Walker")->Get<NavAgent>();
    EXPECT_EQ(agent->speed, 2.0f);
    EXPECT_TRUE(agent->WalkTo({8, 0, 0}));

    Load("pier");
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    // Asked for again after the switch, since the mesh has been replaced.
    const NavMesh& pier = nav.Mesh();
    EXPECT_FALSE(pier.ClosestPoint({0, 0, 0})) << "the harbour's mesh went with the harbour";
    // The pier is a 10 m square around x = 100, so this point lies on it, while the origin is far
    // off.
    EXPECT_TRUE(pier.ClosestPoint({100, 0, 2}));
}

TEST_F(NavSceneTest, ABoxThatCannotBeIsRejectedWithTheFieldNamed) {
    LogCapture log;
    // The capture starts first, because the box with a height of -1 is refused while the scene
    // loads.
    Load("broken");
    EXPECT_TRUE(log.Contains(
        "object 'Quay', behaviour NavWalkable, field 'boxes': item 0: size: no extent may be negative"));
}

}  // namespace
}  // namespace bw::test
