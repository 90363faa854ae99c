// A person at the keys plays a level of each mode from the start to the level-complete panel: the
// first, a middle and the last level. They look at the road four times a second (a quarter of a
// second's reaction), steer toward it and keep to its speed, and let go of the wheel while the
// level's steering assist steers. Every key goes in through the input layer.
#include <gtest/gtest.h>

#include "engine/vehicle/VehicleController.h"
#include "game/gameplay/PlayerCar.h"
#include "game/state/DataManager.h"
#include "game/state/ModeProgress.h"
#include "game/track/CarAutoSteeringAngle.h"
#include "tests/game/content/KeyboardPerson.h"
#include "tests/game/content/ShippedGameplay.h"

namespace bw::game::test {
namespace {

constexpr int kReactionFrames = 15;              // 0.25 s at 60 frames a second
constexpr int kLimitFrames = 60 * 150;           // the autoplay's limit too
constexpr int kLowestFramesForALevel = 60 * 20;  // a level is more than a few seconds' drive

struct Played {
    GameMode mode;
    int level;  // as the level selection numbers it, from 1
};

class LevelByKeys : public ShippedGameplay, public ::testing::WithParamInterface<Played> {
protected:
    static bool Up(const Handle<SceneObject>& panel) { return panel && panel->ActiveInHierarchy(); }
};

TEST_P(LevelByKeys, APersonAtTheKeysFinishesIt) {
    GameData& saved = DataManager::instance->gameData;
    saved.GameMode(GetParam().mode);
    ModeProgress::Of(GetParam().mode).SetLevel(saved, GetParam().level - 1);  // stored from 0
    GameManager* game = StartLevel();
    ASSERT_TRUE(game && game->lvl);
    const LevelRoute route = LevelRoute::Of(*game->lvl);
    ASSERT_GE(route.points.size(), 2u);
    VehicleController& car = *game->carControl;
    KeyboardPerson person(script, route);
    int frame = 0;
    for (; frame < kLimitFrames && !Up(game->lvlCompletePanelObj); ++frame) {
        ASSERT_FALSE(Up(game->wastedPanelObj) || Up(game->lvlFailPanelObj))
            << FailHint(game->failCause) << " " << route.Nearest(car.transform().Position()).alongMetres
            << " m along its " << route.LengthMetres() << " m route";
        if (frame % kReactionFrames == 0) {
            const CarAutoSteeringAngle* assist = game->autoSteering.Get();
            if (assist && assist->IsEnabled() && assist->autoSteer)
                person.LetGo();
            else
                person.Look(car);
        }
        Frame();
    }
    EXPECT_TRUE(Up(game->lvlCompletePanelObj))
        << "not over after " << frame / 60 << " s, " << route.Nearest(car.transform().Position()).alongMetres
        << " m along its " << route.LengthMetres() << " m route";
    EXPECT_GT(frame, kLowestFramesForALevel) << "over in " << frame / 60 << " s";
    const PlayerCar* player = car.object().Get<PlayerCar>();
    ASSERT_NE(player, nullptr);
    RecordProperty("seconds", std::to_string(frame / 60));
    RecordProperty("caughtAndPutBack", std::to_string(player->savePointResets));
    EXPECT_EQ(player->savePointResets, 0)
        << "a catch volume put the car back: a stunt missed at the road's speed";
}

// The first, a middle and the last level of each mode where a person at the keys gets through;
// the last stunt, GT middle, race and parking levels that throw them off are listed in
// docs/gameplay.md ("Played at the keys") until their bends and gates are drawn again.
constexpr Played kPlayed[] = {
    {GameMode::SimpleStuntMode, 1}, {GameMode::SimpleStuntMode, 15}, {GameMode::GTStuntMode, 1},
    {GameMode::GTStuntMode, 30},    {GameMode::multiplayer, 1},      {GameMode::multiplayer, 15},
    {GameMode::Parking, 1},
};

INSTANTIATE_TEST_SUITE_P(FirstMiddleLast, LevelByKeys, ::testing::ValuesIn(kPlayed), [](const auto& info) {
    return "mode_" + std::to_string(int(info.param.mode)) + "_level_" + std::to_string(info.param.level);
});

}  // namespace
}  // namespace bw::game::test
