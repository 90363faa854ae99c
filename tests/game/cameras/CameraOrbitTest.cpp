/*
 * Checks a camera that orbits a pivot by finger drags. A drag sets a spin that fades frame by
 * frame, the vertical angle is held within limits that yLimitOffset shifts, and the distance is
 * kept in its range. The tests compare the rig's own fields with the real transform, so a right
 * number with a wrong camera pose still fails.
 */
#include <cmath>
#include <ostream>
#include <vector>

#include "game/cameras/CameraOrbit.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

class CameraOrbitTest : public CameraTest {
protected:
    CameraOrbitTest() { rig.target = &pivot.transform(); }

    /// Degrees the camera's view is tilted away from the horizontal.
    float TiltDegrees() const { return std::asin(std::abs(rig.transform().Forward().y)) * kDegreesPerRadian; }

    SceneObject& pivot = engine.CreateObject("Pivot");
    CameraOrbit& rig = engine.CreateObject("Camera").Add<CameraOrbit>();
};

TEST_F(CameraOrbitTest, ASpinCoastsAndLosesATenthEachFrame) {
    std::vector<float> turns;
    float yaw = YawDegrees(rig.transform());
    auto record = [&] {
        const float now = YawDegrees(rig.transform());
        turns.push_back(std::abs(now - yaw));
        yaw = now;
    };
    // Drag runs two frames, one for the touch and one for the move. The yaw was read before both,
    // so the first recorded turn is the full push of 10 degrees; after that each frame keeps nine
    // tenths, giving 9, 8.1 and 7.29.
    Drag({100, 100}, {{300, 100}});  // 200 pixels: a push of 10 degrees
    record();
    for (int frame = 0; frame < 3; ++frame) {
        engine.RunFrame(kFrame);
        record();
    }
    const std::vector<float> expected{10, 9, 8.1f, 7.29f};
    ASSERT_EQ(turns.size(), expected.size());
    for (size_t i = 0; i < turns.size(); ++i) EXPECT_NEAR(turns[i], expected[i], 1e-3f) << "frame " << i;
}

TEST_F(CameraOrbitTest, DragsOverTheInterfaceAreIgnored) {
    // The provider reports each finger as being over the interface, wherever the drag goes.
    engine.GetSystem<Input>()->SetPointerOverUiProvider([](int) { return true; });
    Drag({100, 100}, {{300, 100}});
    EXPECT_EQ(rig.xVelocity, 0);
    EXPECT_NEAR(YawDegrees(rig.transform()), 0, 1e-4f);
}

struct ClampCase {
    const char* name;
    float yLimitOffset;
    float dragUpPixels;  // up the screen tilts the other way from down
    float limitDegrees;
};
// GoogleTest finds this overload by argument lookup and prints the case name instead of the raw
// bytes.
void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.name;
}

class OrbitClamp : public CameraOrbitTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(OrbitClamp, TheVerticalAngleStopsAtTheShiftedLimit) {
    rig.yLimitOffset = GetParam().yLimitOffset;
    Drag({500, 500}, {{500, 500 + GetParam().dragUpPixels}});  // far past the limit in one frame
    engine.RunFor(1);
    EXPECT_FLOAT_EQ(rig.y, GetParam().limitDegrees);
    EXPECT_NEAR(TiltDegrees(), std::abs(GetParam().limitDegrees), 1e-2f) << "the camera is tilted as far";
    EXPECT_NEAR(Distance(rig.transform().Position(), pivot.transform().Position()), rig.distance, 1e-3f);
}

// The offset moves both limits the same way: 60 + 10 gives 70 downwards, and -60 + 10 gives -50
// upwards.
INSTANTIATE_TEST_SUITE_P(Table, OrbitClamp,
                         ::testing::Values(ClampCase{"DownWithOffsetStopsAtSeventy", 10, -4000, 70},
                                           ClampCase{"UpWithOffsetStopsAtMinusFifty", 10, 4000, -50},
                                           ClampCase{"DownWithoutOffsetStopsAtSixty", 0, -4000, 60}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraOrbitTest, AnAuthoredDistanceOutsideTheRangeIsPulledIn) {
    rig.distance = 20;
    rig.Init();
    engine.RunFor(1);
    // The field and the real gap to the pivot are both checked, since a corrected field alone
    // would not show that the camera moved in.
    EXPECT_NEAR(rig.distance, rig.maxDistance, 1e-3f);
    EXPECT_NEAR(Distance(rig.transform().Position(), pivot.transform().Position()), rig.maxDistance, 1e-3f);
}

}  // namespace
}  // namespace bw::game::test
