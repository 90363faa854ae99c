/*
 * Loads a spinner from a scene document and checks how the "space" of its movement is read. A
 * known name decides along which axes the model moves, and an unknown one makes the load return an
 * error text.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/cameras/AutoAndFreeRotation.h"
#include "game/cameras/RegisterCameraBehaviours.h"
#include "tests/game/cameras/CameraFixture.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {
namespace {

class ShowroomDocumentTest : public ::testing::Test {
protected:
    // Registration comes before any load, so that the component type named in the document is
    // known.
    ShowroomDocumentTest() { RegisterCameraBehaviours(); }

    /// Loads a model turned to face +X whose spinner moves 1 m/s forward in `space`.
    std::string LoadModel(const std::string& space) {
        return folder.LoadScene(engine, R"({"objects": [{"name": "Model", "rotation": [0, 90, 0],
            "components": [{"type": "AutoAndFreeRotation", "fields": {"autorotate": false,
              "moveUnitsPerSecond": {"value": [0, 0, 1], "space": ")" +
                                            space + R"("}}}]}]})");
    }

    // Must stay declared before the engine, whose settings take the folder's root during
    // construction.
    bw::test::AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(ShowroomDocumentTest, MovesAlongTheAxesOfTheSpaceItNames) {
    // Turned by 90 degrees, the model faces +X. One second at 1 m/s therefore ends at (0, 0, 1)
    // along the world axes and at (1, 0, 0) along its own.
    for (auto [space, direction] : {std::pair{"World", Vec3{0, 0, 1}}, std::pair{"Local", Vec3{1, 0, 0}}}) {
        SCOPED_TRACE(space);
        ASSERT_EQ(LoadModel(space), "");
        SceneObject* model = engine.FindObject("Model");
        ASSERT_NE(model, nullptr);
        engine.RunFor(1);
        ExpectNear(model->transform().Position(), direction, 0.05f);
    }
}

TEST_F(ShowroomDocumentTest, AnUnknownSpaceRejectsTheDocumentNamingTheField) {
    const std::string error = LoadModel("Sideways");
    EXPECT_NE(error.find("moveUnitsPerSecond"), std::string::npos) << error;
    EXPECT_NE(error.find("Local, World"), std::string::npos) << error;
}

}  // namespace
}  // namespace bw::game::test
