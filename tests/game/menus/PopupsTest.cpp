// The settings popup and the two waits of the launch: the splash's and the loading panel's.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSlider.h"
#include "game/app/BuildList.h"
#include "game/audio/AudioManager.h"
#include "game/gameplay/GameManager.h"
#include "game/menus/Splash.h"
#include "tests/game/menus/MenuScenes.h"

namespace bw::game::test {
namespace {

constexpr const char* kSettings = "MenuCanvas/SettingsPopup";

// The tests reach the popups by tapping through the shipped scenes. Both sliders show one stored
// value, AudioManager::kSoundControlKey, so moving either is expected to move the other.
class PopupsTest : public MenuScenes {
protected:
    void OpenSettings() {
        Tap("MenuCanvas/MainMenu/TopBar/Settings");
        ASSERT_TRUE(Shown(kSettings));
    }
    UiSlider& Slider(const char* row) {
        return *At(std::string(kSettings) + "/Card/" + row + "/Slider").Get<UiSlider>();
    }
    // A press at the slider's left end, as a player drags it all the way down.
    void PressSliderStart(const char* row) {
        // Reads the slider's place on screen at the time of the press. The press lands one pixel
        // inside the left edge, so the value comes out close to zero rather than exactly zero, and
        // the tests allow 0.01.
        const Rect r = At(std::string(kSettings) + "/Card/" + row + "/Slider").Get<UiRect>()->ScreenRect();
        TapAt({r.x + 1, r.y + r.height / 2});
    }
};

TEST_F(PopupsTest, EitherSliderAtZeroSilencesEverythingAndBothShowItWhenReopened) {
    for (const char* row : {"Music", "Sound"}) {
        SCOPED_TRACE(row);
        Launch(AdFillMode::NoFill);
        // Each round launches again and stores 0.8, since the round before left the value near
        // zero. It is stored before the popup opens, because the sliders take it up on opening.
        StoreService::Of(engine).SetFloat(AudioManager::kSoundControlKey, 0.8f);
        OpenSettings();
        EXPECT_FLOAT_EQ(Slider("Music").Value(), 0.8f);
        PressSliderStart(row);
        // The default of -1 makes a missing key fail the check instead of passing as silence.
        EXPECT_NEAR(StoreService::Of(engine).GetFloat(AudioManager::kSoundControlKey, -1), 0, 0.01);
        EXPECT_NEAR(AudioSystem::Of(engine).MasterVolume(), 0, 0.01);
        Tap(std::string(kSettings) + "/Card/Close");
        // Reopening makes both sliders read the store again, so the one that was not pressed must
        // show zero too.
        OpenSettings();
        EXPECT_NEAR(Slider("Music").Value(), 0, 0.01);
        EXPECT_NEAR(Slider("Sound").Value(), 0, 0.01);
    }
}

// With 5000 of 5000 reached, the first opening raises the maximum to 10000 and the level by one.
// The second finds the maximum no longer reached and must change neither.
TEST_F(PopupsTest, OpeningSettingsAtFullExperienceDoublesTheMaximumOnce) {
    Launch(AdFillMode::NoFill);
    PlayerData& player = DataManager::instance->playerData;
    player.PlayerMaximumXP(5000);
    player.PlayerCurrentXP(5000);
    const int level = player.PlayerLevel();
    OpenSettings();
    Tap(std::string(kSettings) + "/Card/Close");
    OpenSettings();
    EXPECT_EQ(player.PlayerMaximumXP(), 10000);
    EXPECT_EQ(player.PlayerLevel(), level + 1);
}

TEST_F(PopupsTest, TheSplashWaitsTwoSecondsAndTheLoadingPanelTwoMore) {
    Network().SetFillMode(AdFillMode::NoFill);
    engine.scenes().LoadAsync(kSplashScene);
    // The two runs bracket the change of scene: 0.05 s before the wait ends the splash is still
    // active, and 0.05 s after it the menu is.
    engine.RunFor(Splash::kWaitSeconds - 0.05);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), kSplashScene);
    EXPECT_TRUE(MenuManager::showInterAdExitPanel);
    engine.RunFor(0.1);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);

    Tap("MenuCanvas/MainMenu/Play");
    Tap("MenuCanvas/ModeSelection/SimpleStuntsCard");
    Tap("MenuCanvas/LevelSelection/SimpleStuntsLevels/Level01");
    ASSERT_TRUE(Shown("MenuCanvas/Loading"));
    // The same bracket for the loading panel: still the menu after 1.9 s, the gameplay scene by
    // 2.1 s.
    engine.RunFor(1.9);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);
    engine.RunFor(0.2);
    EXPECT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayScene);
}

}  // namespace
}  // namespace bw::game::test

namespace bw::game::test {
namespace {

// In a level the settings popup opens from the pause panel; its home goes back to the menus, which
// open on the level selection of the mode just played.
TEST_F(PopupsTest, SettingsInALevelGoHomeToTheLevelSelectionOfThatMode) {
    Launch(AdFillMode::NoFill);
    // The level is loaded directly, without the mode selection, so the mode has to be set before
    // the load.
    Game().GameMode(GameMode::GTStuntMode);
    GameManager::skipIntroAndDriversForRun = true;  // straight into the car
    engine.scenes().LoadAsync(kGameplayScene);
    Run(0.1);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kGameplayScene);
    // Steps a second at a time, for 30 s at most, and stops as soon as the driving screen shows.
    // The assertion after it tells a timeout from success.
    for (int second = 0; second < 30 && !Shown("GameplayCanvas/DrivingScreen"); ++second) Run(1);
    ASSERT_TRUE(Shown("GameplayCanvas/DrivingScreen")) << "the car was never handed over";
    Tap("GameplayCanvas/DrivingScreen/Pause");
    Tap("GameplayCanvas/PausePanel/Settings");
    ASSERT_TRUE(Shown("GameplayCanvas/SettingsPopup"));
    Tap("GameplayCanvas/SettingsPopup/Home");
    // The wait follows the game's own constant, with 0.1 s on top to be past the load.
    Run(GameManager::kSceneLoadWaitSeconds + 0.1);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);
    EXPECT_TRUE(Shown("MenuCanvas/LevelSelection/GtStuntsLevels"));
    EXPECT_EQ(Menus().mainUIPanelStack.size(), 2u) << "back from there leads to the main menu";
}

}  // namespace
}  // namespace bw::game::test
