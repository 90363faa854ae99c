// The menus' panels laid out on the screens the game meets, from a portrait window to 21:9, with
// the ad banner up: every widget on screen and none over another or under the banner (a
// full-screen group counts by what it holds; a text's shadow sits under its text), and every
// button shown, the promotion widgets' included, takes a press at its centre on each panel and
// popup as the navigator opens them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "game/menus/AbstractUIPopup.h"
#include "tests/game/menus/MenuScenes.h"
#include "tests/support/PressAudit.h"

namespace bw::game::test {
namespace {

struct Placed {
    std::string name;
    Rect rect;
};

bool Overlap(const Rect& a, const Rect& b) {
    constexpr float kSlack = 1;  // pixels: neighbours may touch
    return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
           b.y + kSlack < a.y + a.height;
}

// The widgets of a panel: its active children, looking into those that only fill it.
void Collect(const SceneObject& parent, const Rect& full, std::vector<Placed>& out) {
    for (const auto& child : parent.Children()) {
        if (!child->ActiveInHierarchy() || child->name.ends_with("Shadow")) continue;
        const UiRect* rect = child->Get<UiRect>();
        const Rect r = rect ? rect->ScreenRect() : full;  // without a rect it takes its parent's
        if (r == full) {
            Collect(*child, full, out);
        } else {
            out.push_back({child->name, r});
        }
    }
}

constexpr UIPanelType kPanels[] = {UIPanelType::Mainmenu, UIPanelType::ModeSelection,
                                   UIPanelType::LevelSelection, UIPanelType::StoreSelection};

class MenuLayout : public MenuScenes, public ::testing::WithParamInterface<Vec2> {
protected:
    void SetUp() override {
        UiSystem::Of(engine).SetScreenSize(GetParam());
        Launch(AdFillMode::Fill);
        Run(Network().Settings().loadLatencySeconds + 0.1);  // the banner loads and shows
        Network().WaitUntilIdle();
        Run(2 * Clock::kHeadlessFrameSeconds);
    }

    /// Shows the panel through the navigator, past its entrance.
    SceneObject& Open(UIPanelType type) {
        Menus().ShowUIPanel(Menus().GetAbstractMenu(type), false);
        Run(1);
        return Menus().GetAbstractMenu(type)->object();
    }

    /// The top banner's place on screen (the other banner sits in the bottom corner, if shown);
    /// fails the test when there is none.
    Rect Banner() {
        for (const auto& root : engine.KeptScene().Roots())
            if (root->name.starts_with("AdBanner ") && root->ActiveInHierarchy())
                if (const SceneObject* picture = root->FindChild("Picture"))
                    if (UiRect::ScreenRectOf(*picture).y > 0) return UiRect::ScreenRectOf(*picture);
        ADD_FAILURE() << "no banner at the top of the screen";
        return {};
    }

    void Press(const SceneObject& root, const std::string& screen) {
        pressed += bw::test::PressEveryButtonUnder(engine, script, root, screen);
    }

    int pressed = 0;
};

TEST_P(MenuLayout, NothingOverlapsAndEverythingIsOnScreen) {
    const Vec2 screen = GetParam();
    for (UIPanelType type : kPanels) {
        SceneObject& panel = Open(type);
        const Rect full = panel.Get<UiRect>()->ScreenRect();
        std::vector<Placed> widgets;
        Collect(panel, full, widgets);
        ASSERT_GT(widgets.size(), 3u) << panel.name;
        widgets.push_back({"the ad banner", Banner()});
        for (size_t i = 0; i < widgets.size(); ++i) {
            const Rect& r = widgets[i].rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= screen.x && r.y + r.height <= screen.y)
                << panel.name << "/" << widgets[i].name << " leaves the screen";
            for (size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(r, widgets[j].rect))
                    << panel.name << ": " << widgets[i].name << " overlaps " << widgets[j].name;
        }
    }
}

TEST_P(MenuLayout, EveryButtonShownTakesAPressAtItsCentre) {
    Press(Open(UIPanelType::Mainmenu), "the main menu");
    EXPECT_TRUE(At("MenuCanvas/MainMenu/Promotions/PromotionSlot1/PromotionIcon").ActiveInHierarchy())
        << "the promotion widgets are on the main menu";
    for (UIPopupsType type :
         {UIPopupsType::Settings, UIPopupsType::Store, UIPopupsType::Exit, UIPopupsType::CongratesMessage}) {
        AbstractUIPopup* popup = Menus().GetAbstractUIPopup(type);
        ASSERT_TRUE(popup);
        Menus().ShowUIPopups(popup);
        Run(0.5);
        Press(popup->object(), "the popup '" + popup->object().name + "' over the main menu");
        popup->object().SetActive(false);
    }
    Press(Open(UIPanelType::ModeSelection), "the mode selection");
    for (const char* mode : {"GtStunts", "Race", "Parking"}) {  // a tap on a locked card opens its popup
        Tap(std::string(kModes) + "/" + mode + "Card");
        const std::string popup = std::string(kModes) + "/" + mode + "LockPopup";
        ASSERT_TRUE(Shown(popup)) << mode;
        Press(At(popup), "the lock popup of " + std::string(mode));
        Tap(popup + "/Card/Close");
        EXPECT_FALSE(Shown(popup)) << mode;
    }
    Press(Open(UIPanelType::LevelSelection), "the level selection");
    Press(Open(UIPanelType::StoreSelection), "the garage");
    EXPECT_GT(pressed, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1280, 800}, Vec2{1920, 1080},
                                           Vec2{2400, 1080}, Vec2{2560, 1080}, Vec2{1024, 768},
                                           Vec2{960, 1280}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace bw::game::test
