/*
 * Runs the chase camera from an off-target start until it settles, then measures where it stands
 * and what it looks at. One set of cases uses a still target at several headings; the other
 * follows a walking figure to measure the lag while it moves and the catching up once it stops.
 */
#include "engine/character/ChaseFollow.h"
#include "tests/engine/character/CharacterFixture.h"

namespace bw::test {
namespace {

class ChaseFollowTest : public CharacterTest {
protected:
    ChaseFollowTest() { camera.transform().SetPosition({10, 5, -10}); }

    // Height is dropped because the camera sits 2 m up, which would lengthen a straight-line
    // distance.
    float DistanceBehind(const Transform& t) const {
        Vec3 gap = t.Position() - camera.transform().Position();
        gap.y = 0;
        return gap.Length();
    }
    void ExpectLookingAt(Vec3 point) const {
        const Transform& cam = camera.transform();
        // A dot product of 0.999 allows about 2.6 degrees of error.
        EXPECT_GT(Dot(cam.Forward(), (point - cam.Position()).Normalized()), 0.999f);
    }

    SceneObject& camera = engine.CreateObject("Camera");
    ChaseFollow& follow = camera.Add<ChaseFollow>();  // 4 m behind, 2 m up, looking 1 m above
};

class ChaseHeading : public ChaseFollowTest, public ::testing::WithParamInterface<float> {};

TEST_P(ChaseHeading, EndsBehindTheTargetAtItsDistanceLookingAtIt) {
    SceneObject& target = engine.CreateObject("Target");
    const float yaw = GetParam();
    // The 10 degree pitch must not matter: the expected place uses the yaw alone. For yaw 0 it is
    // (3, 2.5, -2).
    target.transform().SetPositionAndRotation({3, 0.5f, 2}, YawRotation(yaw) * Quat::FromEuler(10, 0, 0));
    follow.target = &target.transform();

    engine.RunFor(4.0);

    const Vec3 expected = Vec3{3, 0.5f, 2} - YawDirection(yaw) * 4 + Vec3{0, 2, 0};
    EXPECT_LT(Distance(camera.transform().Position(), expected), 0.01f);
    EXPECT_NEAR(DistanceBehind(target.transform()), 4, 0.01f);
    ExpectLookingAt(Vec3{3, 1.5f, 2});
}

INSTANTIATE_TEST_SUITE_P(Headings, ChaseHeading, ::testing::Values(0.0f, 90.0f, -135.0f));

TEST_F(ChaseFollowTest, TrailsAWalkingFigureAndClosesUpWhenItStops) {
    Ground();
    HumanoidMotor& figure = Figure();
    follow.target = &figure.transform();
    figure.SetInput({0, 1});
    engine.RunFor(3.0);
    const Transform& walker = figure.transform();
    EXPECT_LT(camera.transform().Position().z, walker.Position().z - 4) << "behind, lagging a little";
    EXPECT_NEAR(camera.transform().Position().x, 0, 0.05f);
    EXPECT_NEAR(DistanceBehind(walker), 4 + 1.6f / follow.positionSmoothing, 0.05f)
        << "steady lag: speed / rate";

    figure.SetInput({});
    engine.RunFor(3.0);
    EXPECT_NEAR(DistanceBehind(walker), 4, 0.01f);
    ExpectLookingAt(walker.Position() + Vec3{0, 1, 0});
}

}  // namespace
}  // namespace bw::test
