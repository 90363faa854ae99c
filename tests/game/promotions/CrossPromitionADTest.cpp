// The promotion widgets of the shipped main menu: two icon widgets share three icons through their
// iconIndex and rotate on each icon's duration; a tap opens the store page with this game's
// referral tag. Plus the general kinds' screen filter.

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/app/BuildList.h"
#include "game/app/RegisterBehaviours.h"
#include "game/menus/Splash.h"
#include "game/promotions/CrossPromitionAD.h"
#include "game/promotions/PromotionFixture.h"
#include "tests/support/SettledFrames.h"

namespace bw::test {
namespace {

using game::CrossPromitionAD;
using game::ImageData;
using game::UTM_Handler;
using game::UTM_Type;

// Builds a promotion as if from a loaded record. Each call makes its own 1x1 texture, so comparing
// texture pointers tells promotions apart although the pixels are equal. The duration is in
// seconds.
ImageData Promotion(const std::string& title, const std::string& link, std::vector<std::string> screens,
                    int duration) {
    game::Variables record;
    record.title = title;
    record.link = link;
    record.screen = std::move(screens);
    record.duration = duration;
    return ImageData(record, std::make_shared<Texture>(Image{1, 1, {10, 20, 30, 255}}));
}

// Runs the promotions inside the shipped menu. A test first fills the static lists of UTM_Handler,
// then calls ToMenu, and only then looks up widgets: they exist once the menu scene is loaded, and
// they choose their promotion from the lists as they find them.
class MenuPromotionTest : public PromotionFixture {
protected:
    // Behaviours, input and screen size are set up before a scene is loaded. The size matters to
    // the tests as well: the interstitial's close button is tapped at a point worked out from 1280
    // by 800.
    MenuPromotionTest() {
        game::RegisterEngineBehaviours();
        game::RegisterGameBehaviours();
        engine.AddSystem(std::make_unique<Input>(script));
        UiSystem::Of(engine).SetScreenSize({1280, 800});
        game::AddGameScenes(engine.scenes());
    }

    /// The two icon widgets of the main menu, left one first.
    std::vector<CrossPromitionAD*> Widgets() {
        // The result has two entries whatever is found, with null for a missing widget, so an
        // index keeps meaning the same slot. Callers check for null before use.
        std::vector<CrossPromitionAD*> widgets;
        SceneObject* promotions = engine.FindObject("Promotions");
        for (const char* slot : {"PromotionSlot0/PromotionIcon", "PromotionSlot1/PromotionIcon"}) {
            SceneObject* widget = promotions ? promotions->FindChild(slot) : nullptr;
            widgets.push_back(widget ? widget->Get<CrossPromitionAD>() : nullptr);
        }
        return widgets;
    }

    // Goes through the splash scene, as a launch does, and runs 0.1 s past its wait. A failed
    // ASSERT leaves only this helper, not the calling test.
    void ToMenu() {
        engine.scenes().LoadAsync(game::kSplashScene);
        // Settled frames: a late analytics start lost the main menu's first events.
        RunSettled(engine, game::Splash::kWaitSeconds + 0.1);
        ASSERT_EQ(engine.scenes().ActiveBuildIndex(), game::kMenuScene);
    }

    /// The middle of a promotion widget's place on screen (pixels from the bottom left).
    Vec2 Middle(const char* slot) {
        SceneObject* promotions = engine.FindObject("Promotions");
        SceneObject* widget = promotions ? promotions->FindChild(slot) : nullptr;
        EXPECT_TRUE(widget) << slot;
        return widget ? widget->Get<UiRect>()->ScreenRect().Center() : Vec2{};
    }

    /// A finger down and up at `position` (pixels from the bottom left), over two frames.
    void TapAt(Vec2 position) {
        script.TouchDown(0, position);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
        script.TouchUp(0, position);
        engine.RunFrame(Clock::kHeadlessFrameSeconds);
    }

    ScriptedInput script;
};

// Three of the four icons are meant for the main menu: kestrel, skyrun and gull; pause-only is
// passed over. The widgets start at positions 0 and 1 of those three, and after 3 s each moves on
// by one, to 1 and 2.
TEST_F(MenuPromotionTest, TwoIconWidgetsShowZeroAndOneThenOneAndTwo) {
    UTM_Handler::iconList = std::make_unique<std::vector<ImageData>>();
    UTM_Handler::iconList->push_back(Promotion("kestrel", "com.breakwater.kestrel", {"MainMenu"}, 3));
    UTM_Handler::iconList->push_back(Promotion("pause-only", "com.breakwater.x", {"Pause"}, 3));
    UTM_Handler::iconList->push_back(Promotion("skyrun", "com.breakwater.skyrun", {"Garage", "MainMenu"}, 3));
    UTM_Handler::iconList->push_back(Promotion("gull", "com.breakwater.gull", {"MainMenu"}, 3));
    ToMenu();
    auto widgets = Widgets();
    ASSERT_TRUE(widgets[0] && widgets[1]);
    EXPECT_EQ(widgets[0]->ShownTitle(), "kestrel");
    EXPECT_EQ(widgets[1]->ShownTitle(), "skyrun");
    // Compares the shared texture itself, so the title and the picture are known to come from the
    // same entry.
    EXPECT_EQ(widgets[0]->object().Get<UiImage>()->texture, UTM_Handler::iconList->front().sprite);
    engine.RunFor(3.1);
    EXPECT_EQ(widgets[0]->ShownTitle(), "skyrun");
    EXPECT_EQ(widgets[1]->ShownTitle(), "gull");
    // Each showing logs one event. Kestrel was shown once, by the left widget; skyrun twice, first
    // by the right widget and after the change by the left.
    EXPECT_EQ(CountEvent(AnalyticsSdk::kFileName, "kestrel_MainMenu_icon"), 1);
    EXPECT_EQ(CountEvent(AnalyticsSdk::kFileName, "skyrun_MainMenu_icon"), 2);
    EXPECT_EQ(CountEvent(EngineAnalytics::kFileName, "skyrun_MainMenu_icon"), 0)
        << "impressions go to the SDK only";
}

// One link as a promotion record may hold it, with the exact address a tap must open. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct LinkCase {
    const char* name;
    const char* link;
    const char* opened;
};

class MenuPromotionLinkTest : public MenuPromotionTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuPromotionLinkTest, ATapOpensTheStorePageWithOurReferralTag) {
    UTM_Handler::iconList = std::make_unique<std::vector<ImageData>>();
    // A duration of 30 s keeps the icon from changing between the launch and the tap.
    UTM_Handler::iconList->push_back(Promotion("kestrel", GetParam().link, {"MainMenu"}, 30));
    ToMenu();
    // Drops the calls recorded during the launch, so that the count of one below is the tap's
    // alone.
    services->ClearCalls();
    LogCapture log;
    const Vec2 firstWidget = Middle("PromotionSlot0");
    TapAt(firstWidget);
    ASSERT_EQ(services->Calls().size(), 1u);
    EXPECT_EQ(services->Calls()[0], (ServiceCall{"OpenAddress", GetParam().opened, false}));
    EXPECT_TRUE(log.ContainsExactly(std::string("Referral : ") + GetParam().opened));
    const auto clicks = Events(AnalyticsSdk::kFileName);
    ASSERT_FALSE(clicks.empty());
    // A showing logs an event of the same name, so the name alone would not prove a click. The
    // last event is checked, and its CTR parameter marks it as the tap's.
    EXPECT_EQ(clicks.back()["name"], "kestrel_MainMenu_icon");
    EXPECT_EQ(clicks.back()["parameters"]["CTR"], "1");
}

// A bare package name is put in lower case and built into a store address. A full address keeps
// its case, as in com.breakwater.Gull, and gets its old referrer replaced. Spaces are dropped, so
// "com.a b" becomes "com.ab". The %3D is an encoded equals sign, which keeps utm_source and its
// value together inside the one referrer parameter.
INSTANTIATE_TEST_SUITE_P(
    Links, MenuPromotionLinkTest,
    ::testing::Values(LinkCase{"BarePackage", "Com.Breakwater.Kestrel",
                               "https://store.breakwater.example/apps/"
                               "details?id=com.breakwater.kestrel&referrer=utm_source%3DBW_icon_MainMenu"},
                      LinkCase{"OldReferrerReplaced",
                               "https://store.breakwater.example/apps/"
                               "details?id=com.breakwater.Gull&referrer=utm_source%3Dold_tag",
                               "https://store.breakwater.example/apps/"
                               "details?id=com.breakwater.Gull&referrer=utm_source%3DBW_icon_MainMenu"},
                      LinkCase{"SpacesRemoved", "https://store.breakwater.example/apps/details?id=com.a b",
                               "https://store.breakwater.example/apps/"
                               "details?id=com.ab&referrer=utm_source%3DBW_icon_MainMenu"}),
    [](const auto& info) { return std::string{info.param.name}; });

// No icon list is filled here, so the widget falls back to its defaultURL, which still gets the
// referral tag.
TEST_F(MenuPromotionTest, WithoutPromotionsATapOpensTheDefaultAddress) {
    ToMenu();
    services->ClearCalls();
    CrossPromitionAD* widget = Widgets()[1];
    ASSERT_TRUE(widget);
    const Vec2 secondWidget = Middle("PromotionSlot1");
    TapAt(secondWidget);
    ASSERT_EQ(services->Calls().size(), 1u);
    EXPECT_EQ(services->Calls()[0].argument, widget->defaultURL + "&referrer=utm_source%3DBW_icon_MainMenu");
    // After the menus' own two events of the main menu's first showing.
    EXPECT_EQ(EventNames(AnalyticsSdk::kFileName),
              (std::vector<std::string>{"main_menu", "mainmenu", "Default_MainMenu_icon"}));
}

TEST_F(MenuPromotionTest, TheInterstitialPromotionClosesFromItsButtonOnScreen) {
    UTM_Handler::interstitialList = std::make_unique<std::vector<ImageData>>();
    UTM_Handler::interstitialList->push_back(Promotion("gull", "com.breakwater.gull", {"Pause"}, 8));
    ToMenu();
    UTM_Handler* handler = UTM_Handler::Instance();
    ASSERT_TRUE(handler);
    // Showing the interstitial stops game time, and closing it has to start it again; a scale left
    // at 0 would freeze the menu.
    handler->ShowInterstitialUTM(1);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    ASSERT_TRUE(handler->GetInterstitialObject()->ActiveSelf());
    EXPECT_EQ(engine.clock().TimeScale(), 0);
    // Positions count from the bottom left, so this is (1205, 725), 75 pixels in from the right
    // and top edges. The tap must work while the time scale is 0.
    const Vec2 close{1280 - 30 - 45, 800 - 30 - 45};
    TapAt(close);
    EXPECT_FALSE(handler->GetInterstitialObject()->ActiveSelf());
    EXPECT_EQ(engine.clock().TimeScale(), 1);
}

// No UTM_Handler list is filled, and the slider still has a page to open: it does not depend on
// those lists.
TEST_F(MenuPromotionTest, TheInHouseSliderOpensTheShownGamesPage) {
    ToMenu();
    services->ClearCalls();
    const Vec2 slider = Middle("InhouseSlider");
    TapAt(slider);
    ASSERT_EQ(services->Calls().size(), 1u);
    EXPECT_EQ(services->Calls()[0].argument, "https://store.breakwater.example/apps/kestrel");
}

// Needs no scene, only one widget built by hand. The search goes on from a counter: index 0 is for
// another screen, so b at 1 shows, then c at 2, then the counter wraps past a to b again.
TEST_F(PromotionFixture, GeneralKindsLookForTheirScreenAndShareACounter) {
    UTM_Handler::smartBannerList = std::make_unique<std::vector<ImageData>>();
    UTM_Handler::smartBannerList->push_back(Promotion("a", "com.a", {"Pause"}, 4));
    UTM_Handler::smartBannerList->push_back(Promotion("b", "com.b", {"MainMenu"}, 4));
    UTM_Handler::smartBannerList->push_back(Promotion("c", "com.c", {"MainMenu", "Pause"}, 4));
    SceneObject& object = engine.CreateObject("Banner");
    // The object stays inactive until type and screenName are set, because the widget picks its
    // first promotion when it becomes active.
    object.SetActive(false);
    object.Add<UiImage>();
    auto& widget = object.Add<CrossPromitionAD>();
    widget.type = UTM_Type::smartbanner;
    widget.screenName = game::Screen_Name::MainMenu;
    object.SetActive(true);
    EXPECT_EQ(widget.ShownTitle(), "b") << "a, meant for another screen, is passed over";
    widget.CalculateNextUTM();
    EXPECT_EQ(widget.ShownTitle(), "c");
    widget.CalculateNextUTM();
    EXPECT_EQ(widget.ShownTitle(), "b") << "the counter wraps";
    // None of the three entries names the garage, so a full round of the list finds nothing. The
    // title empties and the time falls back to defaultTime, while the picture is not touched.
    widget.screenName = game::Screen_Name::Garage;
    const auto* pictureBefore = object.Get<UiImage>()->texture.get();
    widget.CalculateNextUTM();
    EXPECT_EQ(widget.ShownTitle(), "") << "nothing for this screen: the default";
    EXPECT_EQ(object.Get<UiImage>()->texture.get(), pictureBefore) << "the picture is left as it was";
    EXPECT_FLOAT_EQ(widget.CalculatingTime(), widget.defaultTime);
}

}  // namespace
}  // namespace bw::test
