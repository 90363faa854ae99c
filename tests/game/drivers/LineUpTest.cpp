// The driver line-up: the camera's glides, stepping through the line with next and previous, the
// mode's own line, and handing the chosen driver to the player.
#include <gtest/gtest.h>

#include "engine/character/Animator.h"
#include "engine/character/HumanoidInput.h"
#include "engine/character/HumanoidMotor.h"
#include "engine/character/OrbitLookRig.h"
#include "tests/game/drivers/DriversFixture.h"

namespace bw::game::test {
namespace {

// True only if the object and its parents are active: Previous counts as hidden while its panel
// is, whatever its own flag says.
bool Shown(const SceneObject& object) {
    return object.ActiveInHierarchy();
}

TEST_F(DriversFixture, TheCameraGlidesToTheFirstDriverWhoseLineDancesAndThePanelShowsOnArrival) {
    ASSERT_TRUE(LoadGameplay());
    EXPECT_FALSE(Shown(Object("SelectionPanel")));
    EXPECT_FALSE(Shown(Object("Previous")));
    EXPECT_TRUE(Shown(Object("SelectionCamera")));
    // The checks at 0.9 s and 1.1 s lie on either side of the one-second glide.
    engine.RunFor(0.9);
    EXPECT_FALSE(Shown(Object("SelectionPanel"))) << "the first glide takes moveSpeed seconds";
    engine.RunFor(0.2);
    EXPECT_TRUE(Shown(Object("SelectionPanel")));
    const Vec3 camera = Object("SelectionCamera").transform().Position();
    EXPECT_LT((camera - Object("CameraPlace0").transform().Position()).Length(), 1e-3f);
    // The dance may differ from driver to driver, so only its range, 1 to 3, is fixed here.
    for (int i = 0; i < kLineLength; ++i) {
        const int dance = Object("Driver" + std::to_string(i)).Get<Animator>()->GetInteger("Dance");
        EXPECT_GE(dance, 1) << i;
        EXPECT_LE(dance, 3) << i;
    }
}

// A press takes two frames, far less than a glide, so the index moves on while the camera is still
// travelling. Only after the last step does the test wait and compare positions. In the line of
// four, Next shows at steps 1 and 2 and hides at 3; on the way back Previous shows at 2 and 1 and
// hides at 0.
TEST_F(DriversFixture, NextAndPreviousHideAtTheEndsOfTheLine) {
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);
    for (int step = 1; step < kLineLength; ++step) {
        Press("Next");
        EXPECT_EQ(Selection().currentCharchter, step);
        EXPECT_TRUE(Shown(Object("Previous")));
        EXPECT_EQ(Shown(Object("Next")), step < kLineLength - 1) << "hidden only at the last driver";
    }
    engine.RunFor(1.1);
    const Vec3 last = Object("CameraPlace3").transform().Position();
    EXPECT_LT((Object("SelectionCamera").transform().Position() - last).Length(), 1e-3f);
    for (int step = kLineLength - 2; step >= 0; --step) {
        Press("Previous");
        EXPECT_EQ(Selection().currentCharchter, step);
        EXPECT_TRUE(Shown(Object("Next")));
        EXPECT_EQ(Shown(Object("Previous")), step > 0) << "hidden back at driver 0";
    }
}

// The one driver is both first and last, yet Next remains visible here, unlike at the end of a
// longer line. The wait after the press would let a wrongly started glide carry the camera away
// before its position is compared.
TEST_F(DriversFixture, InALineOfOneNextStaysAndChangesNothing) {
    UseLineOf(1);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);
    ASSERT_TRUE(Shown(Object("Next")));
    Press("Next");
    engine.RunFor(1.1);
    EXPECT_EQ(Selection().currentCharchter, 0);
    EXPECT_TRUE(Shown(Object("Next")));
    EXPECT_FALSE(Shown(Object("Previous")));
    EXPECT_LT(
        (Object("SelectionCamera").transform().Position() - Object("CameraPlace0").transform().Position())
            .Length(),
        1e-3f);
}

// One row per game mode: where the group of drivers is authored, and which line should come out of
// it.
struct LineCase {
    const char* name;
    GameMode mode;
    const char* groupField;  // where the fixture's one group of drivers is authored for the mode
    const char* firstDriver;
    const char* firstPlace;
    size_t length;
};

class ModeLine : public DriversFixture, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ModeLine, TheSavedModeChoosesTheLineAndItsCameraPositions) {
    const LineCase& c = GetParam();
    ManagerFields().erase("characterGroupSimpleMode");  // the mode keeps its own group and drops the other
    ManagerFields()[c.groupField] = "drivers";
    // The mode has to be saved before LoadGameplay, as the line is chosen from it during loading.
    CreateDataManager().gameData.GameMode(c.mode);
    ASSERT_TRUE(LoadGameplay());
    engine.RunFor(1.2);
    // Checked with ASSERT because the next lines index the first entry.
    ASSERT_EQ(Selection().charcters.size(), c.length);
    ASSERT_TRUE(Selection().charcters[0]);
    EXPECT_EQ(Selection().charcters[0]->object().name, c.firstDriver);
    EXPECT_LT((Object("SelectionCamera").transform().Position() - Object(c.firstPlace).transform().Position())
                  .Length(),
              1e-3f);
}

// The names and lengths follow from the fixture's lists: the GT line is Driver3 then Driver2, the
// multiplayer line is Driver1 alone. Parking has no list of its own and gets the simple mode's
// group and its four drivers.
INSTANTIATE_TEST_SUITE_P(
    Table, ModeLine,
    ::testing::Values(
        LineCase{"SimpleStunt", GameMode::SimpleStuntMode, "characterGroupSimpleMode", "Driver0",
                 "CameraPlace0", 4},
        LineCase{"GTStunt", GameMode::GTStuntMode, "characterGroupGtMode", "Driver3", "CameraPlace3", 2},
        LineCase{"Race", GameMode::multiplayer, "characterGroupMultiplayer", "Driver1", "CameraPlace1", 1},
        LineCase{"Parking", GameMode::Parking, "characterGroupSimpleMode", "Driver0", "CameraPlace0", 4}),
    [](const auto& info) { return std::string{info.param.name}; });

TEST_F(DriversFixture, SelectingHandsTheShownDriverToThePlayerAndHidesTheOthers) {
    ASSERT_TRUE(LoadGameplay());
    int selected = 0;
    // The handler captures a local of this test; the fixture's destructor detaches it.
    CharcterSelection::OnCharcterSelected.Attach([&] { ++selected; });
    engine.RunFor(1.2);
    Press("Next");
    Press("Select");
    SceneObject& chosen = Object("Driver1");
    EXPECT_EQ(selected, 1);
    // ActiveSelf looks at the driver's own flag, so this shows that the others are switched off
    // one by one and not through their shared group.
    EXPECT_TRUE(chosen.ActiveSelf());
    for (const char* other : {"Driver0", "Driver2", "Driver3"})
        EXPECT_FALSE(Object(other).ActiveSelf()) << other;
    EXPECT_TRUE(chosen.Get<HumanoidMotor>()->IsEnabled());
    EXPECT_TRUE(chosen.Get<HumanoidInput>()->IsEnabled());
    EXPECT_FLOAT_EQ(chosen.Get<Animator>()->LayerBlend(CharcterSelection::kMutedLayer), 0);
    EXPECT_FALSE(Shown(Object("SelectionCamera")));
    EXPECT_FALSE(Shown(Object("SelectionPanel")));
    EXPECT_TRUE(Shown(Object("WalkControls")));
    EXPECT_EQ(Object("WalkCamera").Get<OrbitLookRig>()->target.Get(), &chosen.transform());

    // The figure walks at speed 1, so a second of W should cover about one unit; 0.8 leaves room
    // for getting under way. Positive z leads away from the line's camera places.
    const float startZ = chosen.transform().Position().z;
    HoldKey(Key::W, 1.0);
    EXPECT_GT(chosen.transform().Position().z, startZ + 0.8f) << "the player walks the driver";
}

}  // namespace
}  // namespace bw::game::test
