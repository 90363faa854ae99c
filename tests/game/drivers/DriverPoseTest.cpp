// A driver figure's pose is drawn only: its bones follow the dance when the scene is drawn, and are
// left alone under the null renderer, which draws nothing.
#include <gtest/gtest.h>

#include <memory>

#include "engine/character/Animator.h"
#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "game/drivers/DriverPose.h"

namespace bw::game::test {
namespace {

struct PoseCase {
    const char* name;
    bool nullRenderer;
    bool bonesMove;
};

class DriverPoseDrawn : public ::testing::TestWithParam<PoseCase> {};

TEST_P(DriverPoseDrawn, BonesDanceUnlessTheNullRendererDrawsNothing) {
    Engine engine;
    if (GetParam().nullRenderer) engine.AddSystem(std::make_unique<NullRenderer>());
    SceneObject& figure = engine.CreateObject("Driver");
    SceneObject& hips = engine.CreateObject("Hips", &figure);
    figure.Add<Animator>().SetInteger("Dance", 3);  // twisting: the hips turn
    figure.Add<DriverPose>().hips = &hips.transform();
    const Quat standing = hips.transform().LocalRotation();
    engine.RunFor(0.3);
    const bool moved = Dot(hips.transform().LocalRotation(), standing) < 0.9999f;
    EXPECT_EQ(moved, GetParam().bonesMove);
}

INSTANTIATE_TEST_SUITE_P(Renderers, DriverPoseDrawn,
                         ::testing::Values(PoseCase{"WithoutTheNullRenderer", false, true},
                                           PoseCase{"UnderTheNullRenderer", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::game::test
