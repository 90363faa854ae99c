/*
 * Gives the menu tests an engine running the game's own scenes, and a player's moves on them. The
 * constructor resets the process-wide flags and adds the systems; Launch then goes from splash to
 * menu and has to come before anything that uses the MenuManager. Taps find their widget by path
 * and pass through the scripted input. The ad helpers alternate simulated time with waits for the
 * network, whose answers come from another thread, and then run frames so that the game sees them.
 */
#include "tests/game/menus/MenuScenes.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/FullScreenAdView.h"
#include "engine/store/MemoryStore.h"
#include "engine/store/StoreService.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/gameplay/GameManager.h"
#include "game/menus/AbstractUIPopup.h"
#include "game/menus/LevelController.h"
#include "tests/support/SettledFrames.h"

namespace bw::game::test {

MenuScenes::MenuScenes() {
    RegisterEngineBehaviours();
    RegisterGameBehaviours();
    // These statics outlive the engine, so a value left by one test would otherwise carry over
    // into the next in the same process.
    AdsController::activityCounter = 2;
    MenuManager::ismainmenutriggered = MenuManager::showInterAdExitPanel = MenuManager::showLevelScreen =
        false;
    AbstractUIPopup::showOrder = AbstractUIPopup::kFirstShowOrder;
    LevelController::testlevels = false;
    GameManager::skipIntroAndDriversForRun = false;
    engine.AddSystem(std::make_unique<Input>(script));
    services = &engine.AddSystem(std::make_unique<RecordingServices>());
    StoreService::Install(engine, std::make_unique<MemoryStore>());
    // EventCount reads the analytics file back from under this folder.
    EngineAnalytics::Of(engine).SetDataFolder(dataFolder.Root());
    UiSystem::Of(engine).SetScreenSize({1280, 800});
    AddGameScenes(engine.scenes());
}

void MenuScenes::Launch(AdFillMode fill) {
    // Set before the splash loads, so that the first ad requests already meet this mode.
    Network().SetFillMode(fill);
    engine.scenes().LoadAsync(kSplashScene);
    // The network's start comes back from its own thread, and then the ads front loads its slots a
    // step every 0.15 s. Both are waited out here, so that a test's own requests come after them
    // whatever the machine's load (a late start used to replace the ads a test had just loaded).
    bw::test::RunSettled(engine, 2.1);
    // The bound of 600 frames turns a network that never starts into a failed assertion instead of
    // an endless loop.
    for (int frame = 0; frame < 600 && !Network().IsInitialized(); ++frame) bw::test::RunSettledFrame(engine);
    ASSERT_TRUE(Network().IsInitialized()) << "the ad network never started";
    bw::test::RunSettled(engine,
                         1.0 + Network().Settings().loadLatencySeconds + 2 * Clock::kHeadlessFrameSeconds);
    ASSERT_EQ(engine.scenes().ActiveBuildIndex(), kMenuScene);
    ASSERT_TRUE(MenuManager::instance);
}

void MenuScenes::Run(double seconds) {
    // Rounding to the nearest frame makes a length such as 2 * kHeadlessFrameSeconds exactly two
    // frames, even if the division lands just below 2.
    const long frames = std::lround(seconds / Clock::kHeadlessFrameSeconds);
    for (long frame = 0; frame < frames; ++frame) engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

void MenuScenes::ReloadMenu() {
    engine.scenes().LoadAsync(kMenuScene);
    Run(2 * Clock::kHeadlessFrameSeconds);
    ASSERT_TRUE(MenuManager::instance);
}

SceneObject& MenuScenes::At(const std::string& path) {
    // Splits at the first slash: "MenuCanvas/MainMenu/Play" is the root "MenuCanvas" and, below
    // it, "MainMenu/Play". A path without a slash names the root itself.
    const std::string root = path.substr(0, path.find('/'));
    const std::string rest = path.find('/') == std::string::npos ? "" : path.substr(path.find('/') + 1);
    for (const auto& object : engine.scenes().ActiveScene().Roots())
        if (object->name == root) {
            SceneObject* found = rest.empty() ? object.get() : object->FindChild(rest);
            // A root that lacks the rest of the path does not end the search, as another root may
            // have the same name.
            if (found) return *found;
        }
    ADD_FAILURE() << "no object " << path;
    static SceneObject* none = &engine.CreateObject("missing");
    return *none;
}

bool MenuScenes::Shown(const std::string& path) {
    return At(path).ActiveInHierarchy();
}

void MenuScenes::TapAt(Vec2 point) {
    script.TouchDown(0, point);
    // The press gets a frame of its own, so that the UI has seen the finger go down before it
    // comes up.
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    script.TouchUp(0, point);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
}

void MenuScenes::Tap(const std::string& path) {
    SceneObject& target = At(path);
    EXPECT_TRUE(target.ActiveInHierarchy()) << path << " is not on screen";
    const UiRect* rect = target.Get<UiRect>();
    ASSERT_NE(rect, nullptr) << path;
    TapAt(rect->ScreenRect().Center());
}

void MenuScenes::TapThroughAds(const std::string& path) {
    Tap(path);
    // Without the cover no interstitial is on its way, and the tap has already had its effect.
    if (!Shown("MenuCanvas/AdCover")) return;
    Run(MenuManager::kInterstitialDelaySeconds);
    Network().WaitUntilIdle();
    Run(2 * Clock::kHeadlessFrameSeconds);
    // The result is ignored on purpose: false means that no ad came up, as when the show failed,
    // and the menu then moves on without one.
    WatchAndCloseAd();
}

std::string MenuScenes::TextOf(const std::string& path) {
    const UiText* text = At(path).Get<UiText>();
    return text ? text->text : "<no text>";
}

int MenuScenes::EventCount(const std::string& name) const {
    // If the file does not exist yet, the loop reads no line and the count is 0.
    std::ifstream events(dataFolder.Root() / "analytics" / "engine.jsonl");
    int count = 0;
    for (std::string line; std::getline(events, line);)
        if (!line.empty() && nlohmann::json::parse(line, nullptr, false).value("name", "") == name) ++count;
    return count;
}

void MenuScenes::LoadAds() {
    Ads().RequestAndLoadInterstitialAd();
    Ads().RequestAndLoadRewardedAd();
    Run(Network().Settings().loadLatencySeconds + 0.1);
    Network().WaitUntilIdle();
    Run(2 * Clock::kHeadlessFrameSeconds);
}

bool MenuScenes::WatchAndCloseAd() {
    // Waits at most 1800 frames. The ad is closed only when its time has run out, it permits
    // closing and its button is visible; if that never happens the result is false, as it is
    // without an ad.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        FullScreenAdView* ad = Network().ShownFullScreenAd();
        if (!ad) return false;
        if (ad->SecondsLeft() <= 0 && ad->CanClose() && ad->CloseButton() &&
            ad->CloseButton()->ActiveInHierarchy()) {
            TapAt(ad->CloseButton()->Get<UiRect>()->ScreenRect().Center());
            Run(2 * Clock::kHeadlessFrameSeconds);
            // The close is reported through the network too, so frames run both before and after
            // the wait for the game to receive it.
            Network().WaitUntilIdle();
            Run(2 * Clock::kHeadlessFrameSeconds);
            return true;
        }
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }
    return false;
}

}  // namespace bw::game::test
