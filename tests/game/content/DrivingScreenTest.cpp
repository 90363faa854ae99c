// The shipped driving screen through the real input path: fingers go down where each button is
// drawn, on screens of several shapes, and the car answers; the pause button opens the pause
// panel and its resume button closes it. The level panels keep their buttons clear of the
// rectangle ad that shows over them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/sdk/AdNetwork.h"
#include "engine/sdk/BannerView.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/vehicle/VehicleController.h"
#include "game/ads/AdsController.h"
#include "game/effects/FlashImage.h"
#include "game/gameplay/DrivingButtonPress.h"
#include "game/gameplay/LevelComplete.h"
#include "game/gameplay/PausePanel.h"
#include "game/menus/RateusPopup.h"
#include "tests/game/content/ShippedGameplay.h"

namespace bw::game::test {
namespace {

struct ScreenCase {
    const char* name;
    Vec2 pixels;
};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.name;
}

// 4:3 and small screens bring the level panels' rows closest to the rectangle ad.
const ScreenCase kScreens[] = {{"Landscape1280x720", {1280, 720}},
                               {"Tall960x1280", {960, 1280}},
                               {"Wide2560x1080", {2560, 1080}},
                               {"Square1024x768", {1024, 768}},
                               {"Small800x480", {800, 480}}};

// The mouse is finger 0; the others are touches.
constexpr int kMouse = 0, kSecondFinger = 1, kThirdFinger = 2;

class DrivingScreen : public ShippedGameplay, public ::testing::WithParamInterface<ScreenCase> {
protected:
    /// Where the driving screen draws the button for `which`, found from its DrivingButtonPress.
    Vec2 ButtonAt(DrivingButton which) {
        for (DrivingButtonPress* press : game->gameplayPanelObj->GetAllInChildren<DrivingButtonPress>())
            if (press->button == which) return CentreOf(press->object());
        ADD_FAILURE() << "the driving screen has no button for " << int(which);
        return {-1, -1};
    }
    void Hold(int finger, DrivingButton which) { script.TouchDown(finger, ButtonAt(which)); }
    void Lift(int finger, DrivingButton which) { script.TouchUp(finger, ButtonAt(which)); }

    /// The car's heading in degrees, clockwise seen from above (steering right turns it up).
    float HeadingDegrees() const {
        const Vec3 forward = game->carControl->transform().Forward();
        return std::atan2(forward.x, forward.z) * 180.0f / 3.14159265f;
    }

    /// The ad front once the network (set to fill) has loaded both banners.
    AdsController& AdsWithBothBannersIn() {
        AdsController& ads = *AdsController::Instance();
        auto loaded = [](const std::shared_ptr<BannerView>& banner) { return banner && banner->IsLoaded(); };
        for (int frame = 0; frame < 60 * 5 && !(loaded(ads.bannerView) && loaded(ads.rectBannerView));
             ++frame) {
            AdNetwork::Of(engine).WaitUntilIdle();
            Frame();
        }
        EXPECT_TRUE(loaded(ads.bannerView) && loaded(ads.rectBannerView)) << "the network fills both banners";
        return ads;
    }

    GameManager* game = nullptr;
};

TEST_P(DrivingScreen, EachDrivingButtonPressedWhereItIsDrawnDrivesTheCar) {
    game = StartLevel(GetParam().pixels);
    ASSERT_TRUE(game);
    VehicleController& car = *game->carControl;

    Hold(kMouse, DrivingButton::Gas);
    engine.RunFor(1.0);
    EXPECT_GT(car.ForwardSpeedKmh(), 10) << "gas, held by the mouse";

    // The gas stays held by the mouse while a second finger steers, as a thumb on each side would.
    float heading = HeadingDegrees();
    Hold(kSecondFinger, DrivingButton::Left);
    engine.RunFor(0.4);
    EXPECT_LT(car.SteerAngleDegrees(), -1) << "left, with the gas held";
    EXPECT_LT(HeadingDegrees(), heading - 0.5f) << "the car turns left";
    Lift(kSecondFinger, DrivingButton::Left);
    heading = HeadingDegrees();
    Hold(kThirdFinger, DrivingButton::Right);
    engine.RunFor(0.8);
    EXPECT_GT(car.SteerAngleDegrees(), 1) << "right, with the gas held";
    EXPECT_GT(HeadingDegrees(), heading + 0.5f) << "the car turns right";
    Lift(kThirdFinger, DrivingButton::Right);

    const float nitroBefore = car.nitroAmount;
    Hold(kSecondFinger, DrivingButton::Nitro);
    engine.RunFor(0.3);
    EXPECT_TRUE(car.IsBoosting()) << "nitro, with the gas held";
    EXPECT_LT(car.nitroAmount, nitroBefore);
    Lift(kSecondFinger, DrivingButton::Nitro);

    Lift(kMouse, DrivingButton::Gas);
    Frame();
    const float speedBefore = car.ForwardSpeedKmh();
    Hold(kMouse, DrivingButton::Brake);
    engine.RunFor(0.5);
    EXPECT_LT(car.ForwardSpeedKmh(), speedBefore - 10) << "the brake, from " << speedBefore << " km/h";
    Lift(kMouse, DrivingButton::Brake);
}

TEST_P(DrivingScreen, PauseOpensThePanelOverTheButtonsAndResumeClosesIt) {
    game = StartLevel(GetParam().pixels);
    ASSERT_TRUE(game && game->pauseSceneBtn && game->pausePanel);
    Tap(CentreOf(game->pauseSceneBtn->object()));
    ASSERT_TRUE(game->pausePanel->ActiveInHierarchy()) << "the pause button, pressed where it is drawn";
    EXPECT_TRUE(game->islevelPaused);
    EXPECT_LT(engine.clock().TimeScale(), 1e-6f);

    Hold(kMouse, DrivingButton::Gas);
    Frame();
    EXPECT_EQ(game->carControl->throttleInput, 0) << "the pause panel covers the driving buttons";
    Lift(kMouse, DrivingButton::Gas);
    Frame();

    const PausePanel* panel = game->pausePanel->Get<PausePanel>();
    ASSERT_TRUE(panel && panel->resumeBtn);
    Tap(CentreOf(panel->resumeBtn->object()));
    EXPECT_FALSE(game->pausePanel->ActiveInHierarchy()) << "resume, pressed where it is drawn";
    EXPECT_FALSE(game->islevelPaused);
    EXPECT_EQ(engine.clock().TimeScale(), 1);
}

TEST_P(DrivingScreen, KeepsTheTopReadOutsBelowTheAdBannerAndApart) {
    AdNetwork::Of(engine).SetFillMode(AdFillMode::Fill);
    game = StartLevel(GetParam().pixels);
    ASSERT_TRUE(game);
    AdsController& ads = AdsWithBothBannersIn();
    ASSERT_TRUE(ads.bannerView && ads.bannerView->IsOnScreen()) << "the top banner shows while driving";
    const float bannerBottom = ads.bannerView->PictureRect()->ScreenRect().y;  // origin bottom-left
    auto rectOf = [&](const char* name) {
        const SceneObject* element = game->gameplayPanelObj->FindChild(name);
        EXPECT_NE(element, nullptr) << name;
        return element ? UiRect::ScreenRectOf(*element) : Rect{};
    };
    const Rect coins = rectOf("Coins"), keys = rectOf("KeysHint"), wrongWay = rectOf("WrongWay");
    EXPECT_LE(coins.y + coins.height, bannerBottom) << "the banner covers the coin counter";
    EXPECT_LE(keys.y + keys.height, coins.y) << "the keys note runs into the coin counter";
    EXPECT_LE(wrongWay.y + wrongWay.height, coins.y) << "the wrong-way sign runs into the coin counter";

    // Back from a pause or a panel the level shows the banner in the top right corner, on its
    // backdrop, as the level's controller does when it is online.
    ads.HideTopBanner();
    ads.ShowBannerTopRight();
    game->bannerBG->SetActive(true);
    Frame();
    ASSERT_TRUE(ads.bannerView->IsOnScreen() && game->bannerBG->ActiveInHierarchy());
    const Rect corner = ads.bannerView->PictureRect()->ScreenRect(), speed = rectOf("Speedometer");
    EXPECT_GT(corner.x + corner.width, speed.x) << "the banner is not above the speedometer: nothing checked";
    EXPECT_LE(speed.y + speed.height, corner.y) << "the banner in the corner covers the speedometer";
    const Rect backdrop = UiRect::ScreenRectOf(*game->bannerBG);
    // In the same corner: the banner follows the screen's width and the interface its height, so
    // on the widest screens the banner covers its backdrop whole.
    EXPECT_NEAR(backdrop.x + backdrop.width, corner.x + corner.width, 1)
        << "the backdrop stands behind the banner";
    EXPECT_NEAR(backdrop.y + backdrop.height, corner.y + corner.height, 1)
        << "the backdrop stands behind the banner";
    EXPECT_LE(speed.y + speed.height, backdrop.y) << "the backdrop darkens the speedometer";
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// The rectangle ad (filled by the local network) shows over the level-complete, level-failed and
// pause panels in the bottom right corner, and takes its size from the screen's width alone.
class LevelPanelsBesideTheAd : public DrivingScreen {};

TEST_P(LevelPanelsBesideTheAd, KeepEveryButtonClearOfTheRectangleAd) {
    AdNetwork::Of(engine).SetFillMode(AdFillMode::Fill);
    game = StartLevel(GetParam().pixels);
    ASSERT_TRUE(game && game->lvlCompletePanelObj && game->lvlFailPanelObj && game->pausePanel);
    AdsController& ads = AdsWithBothBannersIn();

    // The pause panel's settings popup opens over it with the ad still up; the rating popup comes
    // in place of the level-complete panel after some levels, the ad shown all the same.
    SceneObject* settings = game->pausePanel->Parent()->FindChild("SettingsPopup");
    ASSERT_TRUE(settings && game->rateusPanel);
    for (SceneObject* panel : {game->lvlCompletePanelObj.Get(), game->lvlFailPanelObj.Get(),
                               game->pausePanel.Get(), settings, &game->rateusPanel->object()}) {
        panel->SetActive(true);
        ads.ShowRectBanner();
        engine.RunFor(1.0);  // the panel's entrance fades its buttons in
        ASSERT_TRUE(ads.rectBannerView->IsOnScreen()) << panel->name;
        const Rect ad = ads.rectBannerView->PictureRect()->ScreenRect();
        for (UiButton* button : panel->GetAllInChildren<UiButton>()) {
            const std::string where = "'" + button->object().name + "' of " + panel->name;
            const Rect r = UiRect::ScreenRectOf(button->object());
            EXPECT_FALSE(Overlap(r, ad))
                << where << " lies under the ad: button (" << r.x << ", " << r.y << ") " << r.width << "x"
                << r.height << ", ad from (" << ad.x << ", " << ad.y << ")";
            script.TouchDown(kMouse, r.Center());
            Frame();
            EXPECT_TRUE(button->IsHeld()) << where << " did not take the press at its centre";
            script.TouchCancel(kMouse);
            Frame();
        }
        panel->SetActive(false);
        ads.HideRectBanner();
    }

    // NEXT, the button the ad used to reach, pressed for real: the next level starts loading.
    game->lvlCompletePanelObj->SetActive(true);
    ads.ShowRectBanner();
    engine.RunFor(1.0);
    const LevelComplete* complete = game->lvlCompletePanelObj->Get<LevelComplete>();
    ASSERT_TRUE(complete && complete->nextBtn && game->loadingPanel);
    Tap(CentreOf(complete->nextBtn->object()));
    EXPECT_TRUE(game->loadingPanel->ActiveInHierarchy()) << "NEXT, pressed where it is drawn beside the ad";
}

INSTANTIATE_TEST_SUITE_P(Screens, DrivingScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Screens, LevelPanelsBesideTheAd, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bw::game::test

namespace bw::game::test {
namespace {

// The booster's flash marks the boost without hiding the stunt: short, and never more than half opaque.
TEST_F(ShippedGameplay, TheBoosterFlashIsShortAndSeeThrough) {
    GameManager* game = StartLevel();
    ASSERT_TRUE(game && game->flashImage);
    const UiImage* image = game->flashImage->object().Get<UiImage>();
    ASSERT_TRUE(image);
    game->flashImage->Flash();
    float brightest = 0;
    double seconds = 0;
    for (; seconds < 2; seconds += Clock::kHeadlessFrameSeconds) {
        Frame();
        brightest = std::max(brightest, image->opacity);
        if (brightest > 0 && image->opacity < 0.02f) break;
    }
    EXPECT_GT(brightest, 0.2f) << "it does flash";
    EXPECT_LE(brightest, 0.5f);
    EXPECT_LT(seconds, 0.5) << "and is gone within half a second";
}

}  // namespace
}  // namespace bw::game::test
