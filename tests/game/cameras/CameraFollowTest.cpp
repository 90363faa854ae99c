/*
 * Checks a camera that keeps an offset along the world axes from the current car and closes a
 * share of the gap each frame. The constructor authors a target elsewhere, which lets the tests
 * tell whether the rig switched to the game manager's car. That choice is made by the end of the
 * first frame, so target and offset are examined after it.
 */
#include "engine/core/Log.h"
#include "game/cameras/CameraFollow.h"
#include "tests/game/cameras/CameraFixture.h"

namespace bw::game::test {
namespace {

class CameraFollowTest : public CameraTest {
protected:
    CameraFollowTest() {
        rig.target = &elsewhere.transform();
        rig.offset = {0, 3, -8};
        rig.sideViewoffset = {6, 2, 0};
        rig.frontViewoffset = {0, 2, 8};
        rig.smoothSpeed = 3;  // 3 × 2 × 1/60: a tenth of the gap per frame
    }

    SceneObject& elsewhere = engine.CreateObject("Elsewhere");
    CameraFollow& rig = engine.CreateObject("Camera").Add<CameraFollow>();
};

TEST_F(CameraFollowTest, FollowsTheCurrentCarClosingItsShareOfTheGapEachFrame) {
    engine.RunFrame(kFrame);
    EXPECT_EQ(rig.target.Get(), &Car()) << "the current car, whatever was authored";
    // The camera starts at the origin and its goal is (10, 3, 12), so a tenth of the way is (1,
    // 0.3, 1.2).
    ExpectNear(rig.transform().Position(), (kCarAt + rig.offset) * 0.1f);

    engine.RunFor(30);
    ExpectNear(rig.transform().Position(), kCarAt + rig.offset);
    EXPECT_TRUE(LooksAt(rig.transform(), kCarAt));

    Car().SetRotation(Quat::FromEuler(0, 90, 0));
    engine.RunFor(5);
    SCOPED_TRACE("the offset does not turn with the car");
    ExpectNear(rig.transform().Position(), kCarAt + rig.offset);
}

TEST_F(CameraFollowTest, TheRearViewRestoresTheOffsetOfTheStart) {
    // The rig has to start before its offset is changed, since RearView brings back the offset it
    // had then.
    engine.RunFrame(kFrame);
    const Vec3 start = rig.offset;
    rig.ChangeOffset(CameraViewPosition::SideView);
    EXPECT_EQ(rig.offset, rig.sideViewoffset);
    rig.ChangeOffset(CameraViewPosition::FrontView);
    EXPECT_EQ(rig.offset, rig.frontViewoffset);
    rig.ChangeOffset(CameraViewPosition::RearView);
    EXPECT_EQ(rig.offset, start);
}

TEST_F(CameraFollowTest, WithoutACurrentCarItKeepsTheAuthoredTarget) {
    game->carControl = nullptr;
    LogCapture log;
    engine.RunFrame(kFrame);
    EXPECT_EQ(rig.target.Get(), &elsewhere.transform());
    EXPECT_TRUE(log.Contains("no current car"));
}

}  // namespace
}  // namespace bw::game::test
