// The sea under the track: its surface volume and the camera sinking through it.
#include <gtest/gtest.h>

#include "engine/character/Animator.h"
#include "game/track/CameraDrowning.h"
#include "game/track/SeaSurfaceTrigger.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

using SeaSurfaceTriggerTest = TrackTest;

TEST_F(SeaSurfaceTriggerTest, ThePlayerFallingInLowersGravityForTheRestOfTheLevelAndIsHeldBack) {
    VehicleController& player = CurrentCar();
    VehicleController& computer = Car("AI Player");
    SceneObject& sea = Volume(R"({"type": "SeaSurfaceTrigger"})", {0, -2, 0}, "", {100, 2, 100});

    Enter(computer, sea);
    EXPECT_EQ(PhysicsWorld::Of(engine).Gravity(), Vec3(0, 0, 0));
    Enter(player, sea);
    Leave(player);
    engine.RunFor(1);
    EXPECT_EQ(PhysicsWorld::Of(engine).Gravity(), SeaSurfaceTrigger::kUnderwaterGravity);
    EXPECT_EQ(SeaSurfaceTrigger::kUnderwaterGravity, Vec3(0, -3.81f, 0));
    EXPECT_EQ(player.Body()->LinearDamping(), SeaSurfaceTrigger::kWaterDamping)
        << "the water brakes the wreck";
    EXPECT_EQ(computer.Body()->LinearDamping(), 0);
}

// A camera over a sea surface at height 0. The controller answers the drowning call that fails a
// level by closing the driving screen; the test opens it again and lets the level fail anew to see
// the next call.
class CameraDrowningTest : public TrackTest {
protected:
    void SetUp() override {
        game = &Controller();
        camera = Spawn(R"({"object": {"name": "Bay", "children": [
            {"id": "sea", "name": "Sea"},
            {"name": "Camera", "position": [0, 3, 0],
             "components": [{"type": "CameraDrowning", "fields": {"seaSurfaceTransform": "sea"}}]}]}})")
                     .FindChild("Camera")
                     ->Get<CameraDrowning>();
        engine.RunFrames(3);
    }
    /// Puts the camera at `height` for a few frames; true if the controller heard a drowning call.
    bool CalledAt(float height) {
        game->gameplayPanelObj->SetActive(true);
        game->levelFailed = false;
        camera->transform().SetPosition({0, height, 0});
        engine.RunFrames(5);
        return !game->gameplayPanelObj->ActiveSelf();
    }
    bool FadingIn() const { return game->seaImageAnimator->GetBool("FadeIn"); }

    GameManager* game = nullptr;
    CameraDrowning* camera = nullptr;
};

TEST_F(CameraDrowningTest, EachCrossingOfTheSurfaceCallsOnce) {
    EXPECT_FALSE(CalledAt(3));
    EXPECT_TRUE(CalledAt(0)) << "at the surface counts as below";
    EXPECT_TRUE(FadingIn());
    EXPECT_FALSE(CalledAt(-1)) << "hovering below";
    EXPECT_FALSE(CalledAt(-4));
    EXPECT_TRUE(CalledAt(0.1f));
    EXPECT_FALSE(FadingIn());
    EXPECT_FALSE(CalledAt(2));
    EXPECT_TRUE(CalledAt(-1));
    EXPECT_TRUE(FadingIn());
}

TEST_F(CameraDrowningTest, WithoutAControllerItStillKnowsWhereItIs) {
    engine.Destroy(game->object());
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    camera->transform().SetPosition({0, -1, 0});
    engine.RunFrames(2);
    EXPECT_TRUE(camera->triggered);
    camera->transform().SetPosition({0, 1, 0});
    engine.RunFrames(2);
    EXPECT_FALSE(camera->triggered);
}

TEST_F(CameraDrowningTest, WithoutASeaItLogsAndNeverDrowns) {
    LogCapture log;
    CameraDrowning& lost = *Spawn(R"({"object": {"name": "Lost camera", "position": [0, -5, 0],
        "components": [{"type": "CameraDrowning"}]}})")
                                .Get<CameraDrowning>();
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("no seaSurfaceTransform"));
    EXPECT_FALSE(lost.triggered);
}

}  // namespace
}  // namespace bw::game::test
