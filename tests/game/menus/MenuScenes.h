#pragma once
// The shipped splash and menu scenes in a headless engine at the menus' design size (canvas units
// are pixels), played as a player would: taps at the widgets' screen positions through the input
// layer. The process-wide flags start as at launch for every test.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/ScriptedInput.h"
#include "engine/platform/RecordingServices.h"
#include "engine/sdk/AdFillMode.h"
#include "engine/sdk/AdNetwork.h"
#include "game/ads/AdsController.h"
#include "game/menus/MenuManager.h"
#include "game/state/DataManager.h"
#include "tests/support/AssetFolder.h"

namespace bw::game::test {

// The menu scene's panels, by path.
inline constexpr const char* kMain = "MenuCanvas/MainMenu";
inline constexpr const char* kModes = "MenuCanvas/ModeSelection";
inline constexpr const char* kLevels = "MenuCanvas/LevelSelection";

class MenuScenes : public ::testing::Test {
protected:
    MenuScenes();

    /// Launches at the splash and runs until the menu scene has had its first frame and the ads
    /// front has started and loaded its slots.
    void Launch(AdFillMode fill = AdFillMode::Fill);
    /// Runs frames for `seconds` of simulated time, also after something asked the run to stop
    /// (the autoplay does when its levels are done).
    void Run(double seconds);
    /// Loads the menu scene again (as a return from a level does) and runs its first frame.
    void ReloadMenu();

    /// The object at `path` ("MenuCanvas/MainMenu/Play") in the active or the kept scene; fails the test if
    /// absent.
    SceneObject& At(const std::string& path);
    bool Shown(const std::string& path);
    /// A finger down and up at the middle of the widget's rectangle on screen.
    void Tap(const std::string& path);
    void TapAt(Vec2 screenPoint);
    std::string TextOf(const std::string& path);

    /// A tap that may move on behind an interstitial: the player watches any that comes up.
    void TapThroughAds(const std::string& path);
    /// How many times the engine's analytics service got the event `name`.
    int EventCount(const std::string& name) const;
    /// Loads an interstitial and a rewarded video into the front's slots (the network answers).
    void LoadAds();
    /// The player watches the full-screen ad on screen to its end and closes it; false if there is none.
    bool WatchAndCloseAd();

    MenuManager& Menus() const { return *MenuManager::instance; }
    GameData& Game() const { return DataManager::instance->gameData; }
    AdsController& Ads() const { return *AdsController::Instance(); }
    AdNetwork& Network() { return AdNetwork::Of(engine); }

    ScriptedInput script;
    bw::test::AssetFolder dataFolder;  // the analytics files go here
    Engine engine;
    RecordingServices* services = nullptr;
};

}  // namespace bw::game::test
