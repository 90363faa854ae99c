// Render behaviours and render assets as scene documents name them.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RegisterRenderBehaviours.h"
#include "tests/support/AssetFolder.h"

namespace bw::test {
namespace {

// Loads scene text through a temporary asset folder into an engine rooted there, so asset paths in
// a document resolve to files the test has written.
class RenderDocumentTest : public ::testing::Test {
protected:
    // Scene documents name behaviours by type, so the types must be registered before a scene is
    // loaded.
    RenderDocumentTest() { RegisterRenderBehaviours(); }

    // Returns the error text, empty on success.
    std::string LoadScene(const std::string& text) { return folder.LoadScene(engine, text); }

    // Declared before the engine because members are built in order and the engine's settings read
    // the folder's root.
    AssetFolder folder;
    Engine engine{EngineSettings{folder.Root()}};
};

TEST_F(RenderDocumentTest, FillsRenderBehavioursAndLoadsMeshAndMaterialAssets) {
    folder.Write("meshes/ramp.json", R"({"shape": "wedge", "size": [4, 1, 8]})");
    folder.Write("materials/road.json", R"({"color": "#808080", "textureScale": [1, 10], "unlit": true})");
    ASSERT_EQ(LoadScene(R"({"objects": [
        {"name": "Eye", "components": [{"type": "Camera", "fields": {
            "depth": 2, "fieldOfViewDegrees": 70, "clear": "SolidColor", "viewportSize": [0.5, 1]}}]},
        {"name": "Ramp", "components": [{"type": "MeshRenderer", "fields": {
            "mesh": "meshes/ramp.json", "material": "materials/road.json", "castShadows": false}}]},
        {"name": "Smoke", "components": [{"type": "ParticleSystem", "fields": {"emissionRate": 30, "gravity": [0, 1, 0]}}]}]})"),
              "");
    const Camera* camera = engine.FindObject("Eye")->Get<Camera>();
    EXPECT_EQ(camera->depth, 2);
    EXPECT_EQ(camera->clear, CameraClear::SolidColor);
    EXPECT_EQ(camera->viewportSize, (Vec2{0.5f, 1}));
    const MeshRenderer* ramp = engine.FindObject("Ramp")->Get<MeshRenderer>();
    // Both pointers are followed below, so a missing asset has to stop the test here.
    ASSERT_TRUE(ramp->mesh && ramp->material);
    EXPECT_EQ(ramp->mesh->LocalBounds().Size(), (Vec3{4, 1, 8}));
    EXPECT_TRUE(ramp->material->unlit);
    EXPECT_EQ(ramp->material->textureScale, (Vec2{1, 10}));
    EXPECT_FALSE(ramp->castShadows);
    // The document does not ask for playing, so this also shows that emission starts by default.
    EXPECT_TRUE(engine.FindObject("Smoke")->Get<ParticleSystem>()->IsEmitting());
}

TEST_F(RenderDocumentTest, BadMaterialNamesTheFieldAndTheDocument) {
    // The key is spelt "colour" where the material field is "color"; an unknown key fails the load
    // instead of being ignored.
    folder.Write("materials/odd.json", R"({"colour": [1, 0, 0]})");
    const std::string error = LoadScene(R"({"objects": [{"name": "Box", "components": [
        {"type": "MeshRenderer", "fields": {"material": "materials/odd.json"}}]}]})");
    EXPECT_NE(error.find("test.json"), std::string::npos) << error;
    EXPECT_NE(error.find("'colour': not a material field"), std::string::npos) << error;
}

TEST_F(RenderDocumentTest, MeshFileIsReadWhenFirstAskedForAndABadOneLogsOnceAndDrawsNothing) {
    // Cut off in the middle of the array: it begins like an object, so the load accepts it, and
    // the fault shows only when the whole text is parsed.
    folder.Write("meshes/cut.json", R"({"positions": [0, 0, 0, 1, 0, 0)");
    LogCapture log;
    ASSERT_EQ(LoadScene(R"({"objects": [{"name": "Ramp", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "meshes/cut.json"}}]}]})"),
              "");
    const MeshRenderer* ramp = engine.FindObject("Ramp")->Get<MeshRenderer>();
    ASSERT_TRUE(ramp->mesh);
    // Has to come before the calls below, since asking for the geometry is what reads the file.
    EXPECT_FALSE(log.Contains("meshes/cut.json")) << "not read before it is needed";
    EXPECT_TRUE(ramp->mesh->Indices().empty());
    EXPECT_TRUE(ramp->mesh->Vertices().empty());
    // Indices and Vertices both asked for the broken mesh, yet the failure is logged a single
    // time.
    EXPECT_EQ(log.Count("mesh 'meshes/cut.json': not valid JSON; drawn as nothing"), 1);
}

TEST_F(RenderDocumentTest, MeshFileThatIsNoDocumentIsRefusedAtLoad) {
    // Unlike the cut file, this does not even begin like an object, so the scene load itself fails
    // and no mesh is left to fail later.
    folder.Write("meshes/picture.json", "\x89PNG");
    const std::string error = LoadScene(R"({"objects": [{"name": "Ramp", "components": [
        {"type": "MeshRenderer", "fields": {"mesh": "meshes/picture.json"}}]}]})");
    EXPECT_NE(error.find("asset 'meshes/picture.json': a mesh document must be an object"), std::string::npos)
        << error;
}

}  // namespace
}  // namespace bw::test
