/*
 * Measures how a yaw tween turns by adding up the angle between successive frames, then checks the
 * pose it ends in. A second test drives a local and a world target under a turned parent, where
 * the same angles must give different poses.
 */
#include <string>

#include "tests/engine/tween/TweenFixture.h"

namespace bw::test {
namespace {

struct PathCase {
    const char* name;
    RotationPath path;
    float endYawDegrees;
    float travelDegrees;  // how far it turns in all, frame by frame
};

class RotationPathTest : public TweenFixture, public ::testing::WithParamInterface<PathCase> {};

TEST_P(RotationPathTest, TurnsTheShortestOrTheFullWay) {
    const PathCase& c = GetParam();
    Tweens::RotateTo(transform, {0, c.endYawDegrees, 0}, 1, c.path);
    float travel = 0;
    Quat before = transform.Rotation();
    // Only a running sum tells the two paths apart, since -90 and 270 degrees end in the same
    // pose. A 720 degree turn spread over 60 frames averages 12 degrees a frame.
    for (int frame = 0; frame < FramesIn(1); ++frame) {
        engine.RunFrames(1);
        travel += Angle(before, transform.Rotation());
        before = transform.Rotation();
    }
    EXPECT_NEAR(travel, c.travelDegrees, 0.5f);
    EXPECT_LT(Angle(transform.Rotation(), Quat::FromEuler(0, c.endYawDegrees, 0)), 0.01f);
}

// Yaw 270 is reached the short way by turning back 90. Yaw 720 is two whole turns, so the shortest
// path has nothing to turn.
INSTANTIATE_TEST_SUITE_P(Table, RotationPathTest,
                         ::testing::Values(PathCase{"ShortestBackwards", RotationPath::Shortest, 270, 90},
                                           PathCase{"FullForwards", RotationPath::Full, 270, 270},
                                           PathCase{"FullSpinsTwice", RotationPath::Full, 720, 720},
                                           PathCase{"ShortestStaysForWholeTurns", RotationPath::Shortest, 720,
                                                    0}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(TweenFixture, RotatesInWorldOrLocalAngles) {
    transform.SetEuler({0, 90, 0});
    SceneObject& local = engine.CreateObject("Local", &mover);
    SceneObject& world = engine.CreateObject("World", &mover);
    Tweens::RotateLocalTo(local.transform(), {0, 45, 0}, 0.5f);
    Tweens::RotateTo(world.transform(), {0, 45, 0}, 0.5f, RotationPath::Full);
    engine.RunFor(0.5);
    // The parent's yaw of 90 adds to the local 45 and gives 135 in the world. A world yaw of 45
    // needs 45 - 90 = -45 locally.
    EXPECT_LT(Angle(local.transform().Rotation(), Quat::FromEuler(0, 135, 0)), 0.01f);
    EXPECT_LT(Angle(world.transform().Rotation(), Quat::FromEuler(0, 45, 0)), 0.01f);
    EXPECT_LT(Angle(world.transform().LocalRotation(), Quat::FromEuler(0, -45, 0)), 0.01f);
}

}  // namespace
}  // namespace bw::test
