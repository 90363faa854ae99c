// The intros: the sweep, its skip and its second end; the cargo plane skipped on its second leg;
// a walking figure's real-time wait; the airliner handing over once its door is open.
#include <gtest/gtest.h>

#include <memory>

#include "engine/character/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "game/cutscenes/CinematicCameraEffect.h"
#include "game/cutscenes/CutScene3.h"
#include "game/cutscenes/CutSceneCharacterController.h"
#include "game/gameplay/GameManager.h"
#include "tests/support/ShippedGameplay.h"

namespace bw::game::test {
namespace {

// Two kinds of test share this fixture: those that call Load play an intro of the shipped scene,
// and those that call Spawn build a small scene from JSON text to watch one component.
class Intro : public ShippedGameplay {
protected:
    /// The shipped gameplay scene in `mode`, its intro playing.
    void Load(GameMode mode) {
        LoadShipped(mode);
        ASSERT_FALSE(Game().islevelSpawned) << "the intro plays first";
    }
    // For objects that must be there. A test that expects an object to be gone asks
    // engine.FindObject itself and compares with null.
    SceneObject& Find(const std::string& name) {
        SceneObject* found = engine.FindObject(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    SceneObject& Spawn(const std::string& text) {
        std::string error;
        std::shared_ptr<Template> document = Template::FromText(text, "intro-test.json", error);
        EXPECT_TRUE(document) << error;
        return *engine.Instantiate(*document);
    }
};

// The path runs 10 units along x in 1 s, so the time in seconds times 10 gives the expected x. The
// tolerance of 0.2 equals 0.02 s of movement.
TEST_F(Intro, ASweepOfOnePathFlashesOnceSweepsAndFinishes) {
    SceneObject& sweep = Spawn(R"({"object": {"name": "Sweep", "children": [
      {"id": "a", "name": "A", "position": [0, 5, 0]}, {"id": "b", "name": "B", "position": [10, 5, 0]},
      {"id": "overlay", "name": "Overlay", "active": false, "components": [{"type": "CanvasGroup", "fields": {"opacity": 0}}]},
      {"id": "done", "name": "Done", "active": false},
      {"id": "camera", "name": "Camera", "components": [{"type": "Camera", "enabled": false},
        {"type": "CinematicCameraEffect", "fields": {"cameraPaths": [{"startPoint": "a", "endPoint": "b", "animTime": 1}],
          "canvasGroup": "overlay", "itemScreenCanvas": "done", "cinematicCamera": "camera"}}]}]}})");
    SceneObject& camera = *sweep.FindChild("Camera");
    auto& effect = *camera.Get<CinematicCameraEffect>();
    int ends = 0;
    // Attached after the sweep has begun but before a frame is run, so the end, 1 s away, cannot
    // be missed.
    effect.onAnimationEnd.Attach([&] { ++ends; });
    // The JSON creates the camera disabled, and no frame has been run by the test yet:
    // instantiating the scene is enough to switch it on and begin the sweep.
    EXPECT_TRUE(camera.Get<Camera>()->IsEnabled());
    EXPECT_TRUE(sweep.FindChild("Overlay")->ActiveSelf()) << "the flash at the cut";
    engine.RunFor(0.5);
    EXPECT_NEAR(camera.transform().Position().x, 5, 0.2f) << "linear, halfway at half time";
    // Brings the total to 1.05 s, just past the end of the 1 s path.
    engine.RunFor(0.55);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sweep.FindChild("Done")->ActiveSelf());
    EXPECT_FALSE(sweep.FindChild("Overlay")->ActiveSelf());
    EXPECT_FALSE(camera.ActiveSelf()) << "the cinematic camera goes out of sight";
    // Waits for the length of another sweep, so a path that started over would raise the end a
    // second time.
    engine.RunFor(1);
    EXPECT_EQ(ends, 1) << "one path, one sweep";
}

TEST_F(Intro, SkippingTheSweepStartsTheLevelAtOnceAndItsLaterEndIsIgnored) {
    Load(GameMode::SimpleStuntMode);
    engine.RunFor(1.2);
    SceneObject& sweepCamera = Find("SweepCamera");
    // Capturing begins just before the tap, so the lines counted further down cover the tap and
    // what follows it, but not the loading.
    LogCapture log;
    TapSkip();
    EXPECT_TRUE(Game().islevelSpawned) << "the level starts at once";
    EXPECT_TRUE(log.ContainsExactly("Hide cutscene camera 2"));
    // The 0 is the number of tweens killed. It agrees with the next check, where the camera is
    // still moving after the skip.
    EXPECT_TRUE(log.ContainsExactly("killed tweens0")) << "the sweep's tweens are not the component's";
    const Vec3 at = sweepCamera.transform().Position();
    engine.RunFor(0.5);
    EXPECT_NE(sweepCamera.transform().Position().x, at.x) << "the sweep goes on out of sight";
    int ends = 0;
    // Attached only after the skip, so this counts the sweep's own end and not the skip itself.
    sweepCamera.Get<CinematicCameraEffect>()->onAnimationEnd.Attach([&] { ++ends; });
    engine.RunFor(8);
    EXPECT_EQ(ends, 1) << "raised again at the sweep's own end";
    // The tap accounts for one such line. A second one would mean that the sweep's own end had
    // handed over again.
    int handOvers = 0;
    for (const auto& line : log.Lines()) handOvers += line.text == "Hide cutscene camera 2";
    EXPECT_EQ(handOvers, 1) << "and ignored";
}

TEST_F(Intro, SkippingTheCargoPlaneOnItsSecondLegSetsTheCarsFreeAndTheirFinalSkipIsIgnored) {
    Load(GameMode::GTStuntMode);
    // At 4 s the plane is about 1 s into its second leg; a tap within the first 3 s would test a
    // different skip.
    engine.RunFor(4);  // the first leg takes 3 s
    SceneObject& car1 = Find("IntroGT").Get<CutScene3>()->car1->object();
    ASSERT_NE(car1.Parent(), nullptr) << "still in the plane";
    // The car's parent tells the two states apart: it has one while carried in the plane and none
    // once it is unloaded.
    TapSkip();
    EXPECT_TRUE(Game().islevelSpawned);
    EXPECT_EQ(car1.Parent(), nullptr) << "the second leg jumped to its end and ran the unload";
    EXPECT_FALSE(Find("Kept").IsDestroyPending());
    const Vec3 freed = car1.transform().Position();
    LogCapture log;
    // Lets the freed cars drive to the end of their chain, where the final Skip comes. By then the
    // level has started, so a second start would show up as extra objects tagged Player or as
    // logged errors.
    engine.RunFor(7);
    EXPECT_GT((car1.transform().Position() - freed).Length(), 5) << "the cars drive their chain";
    for (const auto& line : log.Lines()) EXPECT_NE(line.severity, LogSeverity::Error) << line.text;
    EXPECT_EQ(engine.FindAllWithTag("Player").size(), 4u)
        << "one level, four cars: the final Skip did nothing";
}

// Looks at two moments, 12 s and 18 s after loading. The level must still be waiting at the first
// and running at the second, which places the hand-over between them.
TEST_F(Intro, TheAirlinerStartsTheLevelOnceItsDoorIsOpen) {
    Load(GameMode::Parking);
    engine.RunFor(12);
    EXPECT_FALSE(Game().islevelSpawned) << "the landing alone never hands over";
    engine.RunFor(6);
    EXPECT_TRUE(Game().islevelSpawned) << "the door of the shot camera's second shot is open";
    EXPECT_FALSE(Find("Kept").IsDestroyPending());
    EXPECT_EQ(engine.FindObject("CharacterAirplane"), nullptr) << "hidden at the hand-over";
}

// The figure starts at x = 0 with a delay of 1 s and then walks through x = 2 to x = 4. Slowing
// the clock almost to a stop separates the two kinds of time: the delay must pass while the walk
// stands still.
TEST_F(Intro, AWalkingFigureWaitsInRealTimeSoAPausedGameDoesNotHoldIt) {
    SceneObject& figure = Spawn(R"({"object": {"name": "Walker", "children": [
      {"id": "p0", "name": "P0", "position": [2, 0, 0]}, {"id": "p1", "name": "P1", "position": [4, 0, 0]},
      {"name": "Figure", "components": [{"type": "Animator"},
        {"type": "CutSceneCharacterController", "fields": {"delay": 1, "path": ["p0", "p1"]}}]}]}})");
    const Animator& animator = *figure.FindChild("Figure")->Get<Animator>();
    // With this scale, 1.2 s of real time is about 1e-10 s of game time, far too little for a
    // visible step.
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(1.2);
    EXPECT_EQ(animator.GetInteger("Dance"), CutSceneCharacterController::kMarch)
        << "the wait ran on real time";
    EXPECT_LT(figure.FindChild("Figure")->transform().Position().x, 0.1f)
        << "the walk itself runs on scaled time";
    engine.clock().SetTimeScale(1);
    // With the normal scale back, the walk to the last point must fit into 2.2 s, after which the
    // closing dance is set.
    engine.RunFor(2.2);
    EXPECT_NEAR(figure.FindChild("Figure")->transform().Position().x, 4, 1e-3f);
    EXPECT_EQ(animator.GetInteger("Dance"), CutSceneCharacterController::kDanceAtTheEnd);
}

// The visitor stands inside the volume from the start and differs from the later car in its tag,
// so the first half second shows that the tag decides. The ball is at x = 10, outside the 4-unit
// volume, and hangs in place because its body is kinematic.
TEST_F(Intro, BeachBallsRestUntilThePlayersCarEntersTheirVolume) {
    SceneObject& scene = Spawn(R"({"object": {"name": "Beach", "children": [
      {"name": "Volume", "components": [{"type": "BoxCollider", "fields": {"size": [4, 4, 4], "isTrigger": true}},
        {"type": "BeachBall", "fields": {"balls": ["ball"]}}]},
      {"id": "ball", "name": "Ball", "position": [10, 5, 0], "components": [
        {"type": "RigidBody", "fields": {"motion": "Kinematic"}}, {"type": "SphereCollider"}]},
      {"name": "Visitor", "tag": "AI Player", "position": [0, 0, 0], "components": [
        {"type": "RigidBody", "fields": {"motion": "Kinematic"}}, {"type": "BoxCollider"}]}]}})");
    SceneObject& ball = *scene.FindChild("Ball");
    engine.RunFor(0.5);
    EXPECT_FLOAT_EQ(ball.transform().Position().y, 5) << "a computer car leaves them be";
    SceneObject& car = engine.CreateObject("Car");
    car.tag = "Player";
    car.Add<RigidBody>().SetMotion(BodyMotion::Kinematic);
    car.Add<BoxCollider>();
    engine.RunFor(0.5);
    // With ordinary gravity, half a second of free fall is about 1.2 m, taking the ball from 5 to
    // about 3.8, so 4.5 leaves room for the car entering a few frames late.
    EXPECT_LT(ball.transform().Position().y, 4.5f) << "set free, it falls";
}

}  // namespace
}  // namespace bw::game::test
