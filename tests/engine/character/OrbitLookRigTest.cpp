/*
 * Drives a camera rig with scripted touches and checks the view it aims for and the place the
 * camera settles. A drag changes the rig's yaw and pitch straight away, while the camera itself
 * glides after them over later frames. The tests therefore check the angles right after a drag and
 * run the engine on before checking the camera's position and direction. Setting a target is the
 * exception: one frame later the camera is already at rest.
 */
#include "engine/character/HumanoidInput.h"
#include "engine/character/OrbitLookRig.h"
#include "tests/engine/character/CharacterFixture.h"

namespace bw::test {
namespace {

class OrbitLookRigTest : public CharacterTest {
protected:
    OrbitLookRigTest() { rig.SetTarget(target); }  // the target faces +Z: yaw 0, pitch 15

    /// A finger that comes down at `from` and is dragged by `drag` in the next frame.
    void Drag(Vec2 from, Vec2 drag, int finger = 1) {
        // Down, move and up get a frame each, so the movement shows up as a change between two
        // frames with the finger already on the screen.
        script.TouchDown(finger, from);
        engine.RunFrames(1);
        script.TouchMove(finger, from + drag);
        engine.RunFrames(1);
        script.TouchUp(finger, from + drag);
        engine.RunFrames(1);
    }
    /// Whether the camera sits at its resting place and looks straight at the pivot.
    void ExpectAtRestLookingAtThePivot() {
        const Transform& cam = camera.transform();
        EXPECT_LT(Distance(cam.Position(), rig.RestingPosition()), 0.01f);
        const Vec3 pivot = target.transform().Position() + Vec3{0, rig.heightMetres, 0};
        EXPECT_NEAR(Distance(cam.Position(), pivot), rig.distanceMetres, 0.01f);
        // A dot product above 0.9999 allows less than one degree between the view direction and
        // the pivot.
        EXPECT_GT(Dot(cam.Forward(), (pivot - cam.Position()).Normalized()), 0.9999f);
    }

    // Members are built in this order and before the constructor's body, so the camera exists when
    // the rig is added to it and both exist when SetTarget runs.
    SceneObject& target = engine.CreateObject("Target");
    SceneObject& camera = engine.CreateObject("Camera");
    OrbitLookRig& rig = camera.Add<OrbitLookRig>();
};

// ---- drags turn the view, the pitch within its limits -------------------------------------------

struct LookCase {
    const char* name;
    Vec2 dragPixels;
    // Expected angles, starting from yaw 0 and pitch 15. A drag of -800 pixels is -200 degrees,
    // which wraps to 160. Positive y lowers the pitch: 20 pixels give 15 - 5 = 10, and 1000 would
    // give -235, so it stops at -30.
    float yawDegrees, pitchDegrees;
};

class OrbitDrag : public OrbitLookRigTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(OrbitDrag, TurnsByTheDragWithinThePitchLimits) {
    Drag({1000, 400}, GetParam().dragPixels);
    EXPECT_NEAR(rig.yawDegrees, GetParam().yawDegrees, 1e-4f);
    EXPECT_NEAR(rig.pitchDegrees, GetParam().pitchDegrees, 1e-4f);
    engine.RunFor(2.0);
    EXPECT_NEAR(rig.ShownPitchDegrees(), GetParam().pitchDegrees, 0.01f) << "the view catches up";
    ExpectAtRestLookingAtThePivot();
}

// 0.25 degrees per pixel; pitch from 15 within -30..70.
INSTANTIATE_TEST_SUITE_P(Table, OrbitDrag,
                         ::testing::Values(LookCase{"SidewaysTurnsRight", {40, 0}, 10, 15},
                                           LookCase{"SidewaysPastHalfARoundWraps", {-800, 0}, 160, 15},
                                           LookCase{"UpLooksUp", {0, 20}, 0, 10},
                                           LookCase{"FarUpStopsAtTheLowerLimit", {0, 1000}, 0, -30},
                                           LookCase{"FarDownStopsAtTheUpperLimit", {0, -1000}, 0, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- following ----------------------------------------------------------------------------------

TEST_F(OrbitLookRigTest, StartsBehindANewTargetAndFollowsItWithSmoothing) {
    target.transform().SetPositionAndRotation({2, 0, -1}, YawRotation(90));
    rig.SetTarget(target);
    engine.RunFrames(1);
    EXPECT_NEAR(rig.yawDegrees, 90, 1e-4f) << "behind its heading";
    ExpectAtRestLookingAtThePivot();
    EXPECT_LT(camera.transform().Position().x, 2.0f);

    // A jump of about 6.4 m, so a smoothed camera is still more than 1 m short of its resting
    // place after one frame.
    target.transform().SetPosition({7, 0, 3});
    engine.RunFrames(1);
    EXPECT_GT(Distance(camera.transform().Position(), rig.RestingPosition()), 1.0f)
        << "smoothed, not snapped";
    engine.RunFor(2.0);
    ExpectAtRestLookingAtThePivot();
}

TEST_F(OrbitLookRigTest, LeavesFingersOnTheUiAndOnTheFiguresStickAlone) {
    HumanoidMotor& figure = Figure();
    figure.object().Add<HumanoidInput>();  // its stick takes the left half of the screen
    rig.SetTarget(figure.object());
    input.SetPointerOverUiProvider([](int touchId) { return touchId == 2; });

    // Same start and drag as the last one below, which does turn the view by 100 * 0.25 = 25
    // degrees; the finger's id makes the difference here.
    Drag({1000, 400}, {0, 100}, 2);
    EXPECT_EQ(rig.pitchDegrees, 15.0f) << "a finger on the UI";
    Drag({300, 400}, {0, 100});
    EXPECT_EQ(rig.pitchDegrees, 15.0f) << "the stick's finger";
    Drag({1000, 400}, {0, 100});
    EXPECT_EQ(rig.pitchDegrees, -10.0f);
}

}  // namespace
}  // namespace bw::test
