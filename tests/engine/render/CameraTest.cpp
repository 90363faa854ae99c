/*
 * Checks how a camera turns world points into screen pixels and back into rays, and how the main
 * camera is chosen. The fixture puts one camera with a 90° view into an engine, and most checks
 * pass the screen size explicitly, so they need no renderer. A table covers the plain projection,
 * and single tests then add rotation, a partial viewport and the return path from pixel to ray.
 * The last test adds a renderer and a second camera to the same engine, and its steps build on
 * each other.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"

namespace bw::test {
namespace {

// The camera sits 2 m up and, with no rotation set, looks along +Z. The engine owns it, so the
// pointer is good only as long as the engine member.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() {
        SceneObject& o = engine.CreateObject("Camera");
        o.transform().SetPosition({0, 2, 0});
        camera = &o.Add<Camera>();
        camera->fieldOfViewDegrees = 90;
    }

    Engine engine;
    Camera* camera = nullptr;
    const Vec2 screen{800, 400};
};

struct PixelCase {
    const char* name;
    Vec3 world;
    Vec3 expected;  // pixel x, pixel y (bottom-left origin), metres in front
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CameraProjection : public CameraTest, public ::testing::WithParamInterface<PixelCase> {};

// For LeftQuarter, 5 m ahead on the 2:1 screen the view reaches 10 m to each side, so x = -5 is
// halfway to the left edge: 400 - 200 = pixel 200.
TEST_P(CameraProjection, MapsAWorldPointToItsPixel) {
    const Vec3 got = camera->WorldToScreenPoint(GetParam().world, screen);
    EXPECT_NEAR(got.x, GetParam().expected.x, 0.01f);
    EXPECT_NEAR(got.y, GetParam().expected.y, 0.01f);
    EXPECT_NEAR(got.z, GetParam().expected.z, 1e-4f);
}

// 90° vertically on a 2:1 screen: at 10 m ahead the view spans ±10 m up and ±20 m across.
INSTANTIATE_TEST_SUITE_P(Table, CameraProjection,
                         ::testing::Values(PixelCase{"StraightAhead", {0, 2, 10}, {400, 200, 10}},
                                           PixelCase{"TopEdge", {0, 12, 10}, {400, 400, 10}},
                                           PixelCase{"RightEdge", {20, 2, 10}, {800, 200, 10}},
                                           PixelCase{"LeftQuarter", {-5, 2, 5}, {200, 200, 5}},
                                           PixelCase{"BelowHalfway", {0, -3, 10}, {400, 100, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, TurnedCameraAndViewportMoveThePixel) {
    camera->transform().SetEuler({0, 90, 0});  // now looking along +X
    camera->viewportOrigin = {0.5f, 0};
    // The viewport starts at pixel 400 and is 400 wide, so a point straight ahead lands at 400 +
    // 200 = 600, in whole-screen pixels.
    camera->viewportSize = {0.5f, 1};  // the right half: 400 × 400 pixels, square
    const Vec3 ahead = camera->WorldToScreenPoint({10, 2, 0}, screen);
    EXPECT_NEAR(ahead.x, 600, 0.01f);
    EXPECT_NEAR(ahead.y, 200, 0.01f);
    EXPECT_LT(camera->WorldToScreenPoint({-10, 2, 0}, screen).z, 0) << "behind the camera";
}

TEST_F(CameraTest, RayThroughAPixelPassesThroughTheProjectedPoint) {
    camera->transform().SetEuler({20, 30, 0});
    const Vec3 world{3, -1, 12};
    const Vec3 pixel = camera->WorldToScreenPoint(world, screen);
    const ViewRay ray = camera->ScreenPointToRay({pixel.x, pixel.y}, screen);
    const Vec3 toPoint = world - ray.origin;
    // A cross product near zero shows that the two directions are parallel, but it would also
    // accept a ray pointing backwards. The dot product below rules that out.
    EXPECT_NEAR(Cross(ray.direction, toPoint.Normalized()).Length(), 0, 1e-4);
    EXPECT_GT(Dot(ray.direction, toPoint), 0);
}

TEST_F(CameraTest, UsesTheRenderersScreenAndFindsTheMainCamera) {
    // With no size passed, the camera takes the renderer's 400 x 200 screen, so the centre is at
    // 200 instead of the fixture's 400.
    engine.AddSystem(std::make_unique<NullRenderer>(Vec2{400, 200}));
    EXPECT_NEAR(camera->WorldToScreenPoint({0, 2, 10}).x, 200, 0.01f);
    Camera& other = engine.CreateObject("Other").Add<Camera>();
    other.depth = -1;
    EXPECT_EQ(Camera::Main(engine), &other) << "lowest depth without a tagged one";
    // The other camera still has the lower depth, so this shows that the tag outranks depth.
    camera->object().tag = "MainCamera";
    EXPECT_EQ(Camera::Main(engine), camera);
}

}  // namespace
}  // namespace bw::test
