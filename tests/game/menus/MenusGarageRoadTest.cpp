// The road through the garage in the shipped scenes, tapping at the buttons' screen positions: the
// main menu's garage button, coins for a video, a car bought with them and its showcase, back to
// the main menu, a level played, and the bought car in the level's line-up at its slot's place.
#include <gtest/gtest.h>

#include "engine/store/StoreService.h"
#include "game/app/BuildList.h"
#include "game/gameplay/GameManager.h"
#include "game/state/CashManager.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

constexpr const char* kGarage = "MenuCanvas/Garage";
constexpr const char* kInterface = "MenuCanvas/Garage/GarageCanvas/GarageInterface";

class MenusGarageRoad : public MenuScenes {
protected:
    std::string InGarage(const char* part) const { return std::string(kInterface) + "/" + part; }
};

TEST_F(MenusGarageRoad, MainMenuGarageBuyBackPlayAndTheBoughtCarStandsAtItsSpawnPoint) {
    StoreService::Of(engine).SetInt("mpCoins", 1000);
    Launch(AdFillMode::Fill);
    LoadAds();
    TapThroughAds("MenuCanvas/MainMenu/Garage");
    ASSERT_TRUE(Shown(kGarage));
    EXPECT_FALSE(Shown(kMain));
    EXPECT_EQ(TextOf(InGarage("CarName")), "Hatchback");

    // A video's 1000 coins make the 2000 the rally costs.
    Tap(InGarage("WatchVideo"));
    ASSERT_TRUE(WatchAndCloseAd());
    Run(0.5);
    EXPECT_EQ(CashManager::CheckMPCoins(), 2000);
    EXPECT_TRUE(Shown("MenuCanvas/MessagePopup"));
    EXPECT_EQ(TextOf("MenuCanvas/MessagePopup/Card/Message"), "You have earned 1000 coins!");
    Tap("MenuCanvas/MessagePopup/Card/Continue");

    for (int car = 1; car <= 4; ++car) Tap(InGarage("NextCar"));
    ASSERT_EQ(TextOf(InGarage("CarName")), "Rally");
    Tap(InGarage("Buy"));
    EXPECT_EQ(CashManager::CheckMPCoins(), 0);
    EXPECT_FALSE(Shown(kInterface)) << "the showcase";
    Run(8);
    ASSERT_TRUE(Shown(kInterface)) << "the garage is back after the showcase";
    EXPECT_EQ(TextOf(InGarage("Cards/Card4/State")), "Selected");

    TapThroughAds(InGarage("Back"));
    ASSERT_TRUE(Shown(kMain));
    EXPECT_FALSE(Shown(kGarage));
    TapThroughAds("MenuCanvas/MainMenu/Play");
    TapThroughAds("MenuCanvas/ModeSelection/SimpleStuntsCard");
    GameManager::skipIntroAndDriversForRun = true;  // straight to the line-up, as the option does
    TapThroughAds("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level01");
    Run(2.2);
    GameManager::skipIntroAndDriversForRun = false;
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayScene);
    Run(0.5);
    GameManager* game = GameManager::instance.Get();
    ASSERT_TRUE(game && game->carSpawnPos.size() == 4u);
    const int slot = DataManager::instance->weaponStoreData.SelectedItem3() == 4 ? 3 : 0;
    ASSERT_EQ(slot, 3) << "the rally took slot 3";
    SceneObject* rally = engine.FindObject("Rally");
    ASSERT_NE(rally, nullptr) << "the bought car is in the line-up";
    const Vec3 at = rally->transform().Position(), spawn = game->carSpawnPos[slot - 1]->Position();
    EXPECT_LT(Distance(Vec3{at.x, 0, at.z}, Vec3{spawn.x, 0, spawn.z}), 0.5f);
}

}  // namespace
}  // namespace bw::game::test
