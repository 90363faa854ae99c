// A race level from its first frame to the start: the computer cars stand on the grid, the
// boarding's end fades the screen, moves the player's car and counts down with a voice per figure,
// and every car starts together.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "engine/vehicle/AiDriver.h"
#include "game/audio/AudioManager.h"
#include "game/drivers/CharcterSelection.h"
#include "game/race/MPLevel.h"
#include "game/race/MultiplayerModeManager.h"
#include "tests/engine/audio/WavBytes.h"
#include "tests/game/gameplay/GameplayFixture.h"

namespace bw::game::test {
namespace {

// The VehicleController is disabled in the template, which is what holds a computer car still
// until the race start enables it.
constexpr const char* kAiCar = R"({"object": {"name": "Rival", "tag": "AI Player", "components": [
  {"type": "RigidBody", "fields": {"massKg": 1000}},
  {"type": "BoxCollider", "fields": {"size": [1.8, 0.8, 4], "centre": [0, 0.8, 0]}},
  {"type": "VehicleController", "enabled": false},
  {"type": "PlayerCar", "fields": {"aiPlayer": true}}]}})";

// Each name serves both as the sound's file name and as the key for its path when the manager's
// fields are filled in.
const char* const kVoices[] = {"3", "2", "1", "go"};

// A race level with `cars` computer cars and `spawnPoints` grid places, on the fixture's ground.
std::string RaceLevel(int cars, int spawnPoints) {
    nlohmann::json points = nlohmann::json::array(), children = nlohmann::json::array(),
                   aiCars = nlohmann::json::array();
    for (int i = 0; i < spawnPoints; ++i) {
        // The same id names the child object and appears in the aiSpawnPoint list, which is how
        // the level finds its grid places.
        const std::string id = "grid" + std::to_string(i);
        points.push_back(id);
        // Places lie 6 apart across the track at x -12, -6, 0 and so on, wide enough for cars of
        // 1.8. They are 10 ahead of the player's start at z 0.
        children.push_back({{"id", id}, {"name", id}, {"position", {-12.0f + 6 * float(i), 0.6f, 10}}});
    }
    // Counted separately from the places, so that a test can ask for more cars than the grid
    // holds.
    for (int i = 0; i < cars; ++i) aiCars.push_back("templates/cars/rival.json");
    children.push_back({{"id", "start"}, {"name", "Start"}, {"position", {0, 0.6f, 0}}});
    nlohmann::json waypoints = nlohmann::json::array();
    // The route runs straight ahead from beyond the grid, so a car that follows it has to drive
    // away from its place.
    for (int z : {20, 50, 90})
        waypoints.push_back({{"name", "W" + std::to_string(z)}, {"position", {0, 0, z}}});
    children.push_back(
        {{"name", "Route"}, {"components", {{{"type", "AiWaypointPath"}}}}, {"children", waypoints}});
    const nlohmann::json level = {
        {"object",
         {{"name", "Level 0"},
          {"components",
           {{{"type", "LevelScript"}},
            {{"type", "MPLevel"},
             {"fields", {{"aiSpawnPoint", points}, {"aiCars", aiCars}, {"mainplayer", "start"}}}}}},
          {"children", children}}}};
    return level.dump();
}

class RaceStartTest : public GameplayFixture {
protected:
    /// Loads a race level (or, with `mode`, any mode) with the race manager and the sound registry.
    ::testing::AssertionResult LoadRace(int cars, int spawnPoints, GameMode mode = GameMode::multiplayer,
                                        bool errorsExpected = false) {
        // The files and scene entries below must all be in place before LoadGameplay at the end,
        // which builds the scene from them.
        assets.Write("templates/cars/rival.json", kAiCar);
        assets.Write("templates/levels/race.json", RaceLevel(cars, spawnPoints));
        assets.Write("races.json", R"({"levels": ["templates/levels/race.json"]})");
        ManagerFields()["multiplayerLevelContainer"] = "races.json";
        nlohmann::json voices;
        for (const char* voice : kVoices) {
            const std::string path = std::string("sounds/") + voice + ".wav";
            // Silence, written to a separate file for each voice so that the clips can be told
            // apart by identity.
            const auto bytes = bw::test::WavBytes({.data = std::vector<std::uint8_t>(16000, 0)});
            assets.Write(path, std::string(bytes.begin(), bytes.end()));
            voices[voice] = path;
        }
        // The ids given in these entries, extraSource, fade and figure, are what the component
        // fields refer to, so the two must be changed together.
        SceneDocument()["objects"].push_back(
            {{"name", "Sounds"},
             {"components",
              {{{"type", "AudioSource"}, {"id", "extraSource"}},
               {{"type", "AudioManager"}, {"fields", {{"anysoundAS", "extraSource"}}}}}}});
        SceneDocument()["objects"].push_back(
            {{"name", "Fade"},
             {"components", {{{"type", "CanvasGroup"}, {"id", "fade"}, {"fields", {{"opacity", 0}}}}}}});
        SceneDocument()["objects"].push_back(
            {{"name", "Countdown"}, {"components", {{{"type", "UiText"}, {"id", "figure"}}}}});
        SceneDocument()["objects"].push_back({{"name", "Race"},
                                              {"components",
                                               {{{"type", "MultiplayerModeManager"},
                                                 {"fields",
                                                  {{"fadeCanvas", "fade"},
                                                   {"countDownText", "figure"},
                                                   {"threeAC", voices["3"]},
                                                   {"twoAC", voices["2"]},
                                                   {"oneAC", voices["1"]},
                                                   {"goAC", voices["go"]}}}}}}});
        // The panel already exists in the fixture's scene, so it is patched in place. The field
        // goes to the object's first component, which therefore has to be the panel's own.
        for (auto& object : SceneDocument()["objects"])
            if (object.value("name", "") == "CompletePanel")
                object["components"][0]["fields"]["finishPlaceTxt"] = "placeText";
        SceneDocument()["objects"].push_back(
            {{"id", "placeText"}, {"name", "Place"}, {"components", {{{"type", "UiText"}}}}});
        // Keeps the boarding step in the game, so the race set-up waits until a test calls Board.
        ManagerFields()["skipCharSelection"] = false;
        CreateDataManager().gameData.GameMode(mode);
        return LoadGameplay(errorsExpected);
    }

    // Needs a race: in another mode mPLevel is null and must not be dereferenced.
    MPLevel& Level() const { return *Manager().mPLevel; }
    MultiplayerModeManager& Race() const { return *engine.FindObject("Race")->Get<MultiplayerModeManager>(); }
    CanvasGroup& Fade() const { return *Race().fadeCanvas; }
    UiText& Figure() const { return *Race().countDownText; }
    AudioSource& ExtraSource() const { return *engine.FindObject("Sounds")->Get<AudioSource>(); }
    /// Runs from the boarding's end to `seconds` after it.
    void RunToAfterBoarding(double seconds) { engine.RunFor(seconds - (engine.clock().Time() - boardedAt_)); }
    void Board() {
        boardedAt_ = engine.clock().Time();
        // Raises the event that ends the boarding, without playing through the selection itself.
        CharcterSelection::OnCarSelected.Raise();
    }

private:
    // RunToAfterBoarding counts from this moment. If boarding ended at 1 s and the clock is at 3.3
    // s, asking for 6.25 runs the remaining 3.95 s. Successive targets must therefore increase,
    // and Board has to come first.
    double boardedAt_ = 0;
};

TEST_F(RaceStartTest, ComputerCarsStandOnTheGridFromTheFirstFrameUntilTheStart) {
    ASSERT_TRUE(LoadRace(3, 3));
    ASSERT_EQ(Level().aiControllers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const Vec3 at = Level().aiControllers[i]->transform().Position();
        EXPECT_LT(Distance(at, Level().aiSpawnPoint[i]->Position()), 0.01f) << "car " << i;
    }
    engine.RunFor(1);  // they settle on their wheels
    // Recorded again after settling, so the later check measures driving and not the drop onto the
    // wheels.
    std::vector<Vec3> grid;
    for (size_t i = 0; i < 3; ++i) grid.push_back(Level().aiControllers[i]->transform().Position());
    Board();
    RunToAfterBoarding(2.3 + 3.95);  // the start comes at the end of GO: 2.3 s of set-up, 4 s of countdown
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_LT(Distance(Level().aiControllers[i]->transform().Position(), grid[i]), 0.3f) << "car " << i;
        EXPECT_FALSE(Level().aiControllers[i]->IsEnabled());
    }
    EXPECT_FALSE(Manager().gameplayPanelObj->ActiveSelf());

    // Opened 0.05 s before the start is due, so the message must be logged between 6.25 and 6.4 s
    // after boarding; an earlier start would be missed and fail the test.
    LogCapture log;
    RunToAfterBoarding(2.3 + 4.1);
    EXPECT_TRUE(log.Contains("race should start now"));
    EXPECT_TRUE(Manager().gameplayPanelObj->ActiveSelf());
    EXPECT_TRUE(Manager().carControl->IsEngineRunning());
    EXPECT_FALSE(Figure().object().ActiveSelf());
    RunToAfterBoarding(2.3 + 6);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Level().aiControllers[i]->IsEngineRunning());
        EXPECT_GT(Level().aiControllers[i]->SpeedKmh(), 5) << "car " << i << " drives off after the start";
    }
}

TEST_F(RaceStartTest, ThePlayersCarMovesToTheStartWhileTheScreenIsFadedOut) {
    ASSERT_TRUE(LoadRace(1, 1));
    VehicleController& car = *Manager().carControl;
    const Quat facing = car.transform().Rotation();
    Board();
    // The two times bracket the move: at 1.45 s the car must still be away from the start, and at
    // 1.55 s it must be there, with the screen dark at both.
    RunToAfterBoarding(1.45);
    EXPECT_GT(Fade().opacity, 0.95f) << "nearly faded out";
    EXPECT_GT(Distance(car.transform().Position(), Level().mainplayer->Position()), 1) << "not yet";
    RunToAfterBoarding(1.55);
    EXPECT_GT(Fade().opacity, 0.99f);
    EXPECT_LT(Distance(car.transform().Position(), Level().mainplayer->Position()), 0.3f);
    EXPECT_GT(std::abs(Dot(car.transform().Forward(), facing * Vec3::Forward())), 0.99f)
        << "orientation kept";
    // Just past the 2.3 s of set-up, by which time the picture must be back for the countdown.
    RunToAfterBoarding(2.35);
    EXPECT_LT(Fade().opacity, 0.01f);
}

TEST_F(RaceStartTest, EachFigureHasItsVoiceOnTheOneExtraSourceReplacingTheLast) {
    ASSERT_TRUE(LoadRace(1, 1));
    const MultiplayerModeManager& manager = Race();
    Board();
    const std::shared_ptr<AudioClip> expected[] = {manager.threeAC, manager.twoAC, manager.oneAC,
                                                   manager.goAC};
    const char* figures[] = {"3", "2", "1", "GO"};
    for (int i = 0; i < 4; ++i) {
        // Samples the middle of each figure's second, at 2.8, 3.8, 4.8 and 5.8 s, well away from
        // the moments when one replaces the next.
        RunToAfterBoarding(2.3 + i + 0.5);
        EXPECT_EQ(Figure().text, figures[i]);
        // Compares the clip itself and not its contents, since all four files hold the same
        // silence.
        EXPECT_EQ(ExtraSource().clip, expected[i]) << figures[i];
        EXPECT_FLOAT_EQ(ExtraSource().volume, MultiplayerModeManager::kVoiceVolume);
        EXPECT_NEAR(Figure().transform().LocalScale().x, 0.5f, 0.4f) << "growing during its second";
    }
}

TEST_F(RaceStartTest, TheCompletePanelSaysThePlayersPlaceAmongAllTheCars) {
    ASSERT_TRUE(LoadRace(3, 3));
    auto& data = *DataManager::instance;
    data.gameData.RatedThisGame(1);  // no rating popup before the panel
    Board();
    RunToAfterBoarding(2.3 + 4.1);  // racing
    // Set by hand immediately before the finish, so the result does not depend on how the cars
    // drove.
    Manager().racePlace = 2;
    Manager().FinishLevel();
    engine.RunFor(6.1);
    ASSERT_TRUE(engine.FindObject("CompletePanel"));
    const SceneObject* place = engine.FindObject("Place");
    ASSERT_NE(place, nullptr) << "shown in a race";
    // Three computer cars and the player make 4, and place 2 is written as 2ND.
    EXPECT_EQ(place->Get<UiText>()->text, "FINISHED 2ND OF 4");
}

TEST_F(RaceStartTest, BoardingInAnotherModeStartsNoRace) {
    ASSERT_TRUE(LoadRace(1, 1, GameMode::SimpleStuntMode));
    LogCapture log;
    Board();
    // Goes past the 6.3 s at which a race would have started, so the missing log line means that
    // no countdown ran.
    engine.RunFor(8);
    EXPECT_FALSE(log.Contains("race should start now"));
    EXPECT_FLOAT_EQ(Fade().opacity, 0);
    EXPECT_FALSE(Manager().mPLevel);
}

TEST_F(RaceStartTest, CarsWithoutASpawnPointAreLoggedAndTheRestAreMade) {
    // Opened before loading, because the mismatch is reported while the level is being built. The
    // last argument of LoadRace says that errors are expected.
    LogCapture log;
    ASSERT_TRUE(LoadRace(4, 2, GameMode::multiplayer, true));
    EXPECT_EQ(Level().aiControllers.size(), 2u);
    EXPECT_TRUE(log.Contains("4 computer cars but 2 spawn points"));
    // The cars that were made must be complete: each driver exists and has its recover member set.
    for (const AiDriver* driver : Level().AiDrivers()) EXPECT_TRUE(driver && driver->recover);
}

}  // namespace
}  // namespace bw::game::test
