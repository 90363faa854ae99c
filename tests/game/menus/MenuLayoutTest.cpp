// The menus' panels laid out on the screens the game meets, from a portrait window to 21:9, with
// the ad banner up: every widget on screen and none over another or under the banner (a
// full-screen group counts by what it holds; a text's shadow sits under its text), and every
// button shown, the promotion widgets' included, takes a press at its centre on each panel and
// popup as the navigator opens them; a button's caption stays on one line clear of its icon.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/OverlayList.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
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

// Window pixels per canvas unit at a fixed-size label.
float PixelsPerUnit(const SceneObject& label) {
    const UiRect& rect = *label.Get<UiRect>();
    return rect.ScreenRect().height / rect.size.y;
}

// The pixels a button's caption inks, as the UI would draw it in its label's rectangle.
Rect InkOf(const SceneObject& label) {
    const float scale = PixelsPerUnit(label);
    OverlayList overlay;
    label.Get<UiText>()->AddQuads({{label.Get<UiRect>()->ScreenRect(), {scale, scale}}, 1}, overlay);
    if (overlay.Quads().empty()) return {};
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const OverlayQuad& quad : overlay.Quads()) {
        const Rect& r = quad.screenRect;
        left = std::min(left, r.x), bottom = std::min(bottom, r.y);
        right = std::max(right, r.x + r.width), top = std::max(top, r.y + r.height);
    }
    return {left, bottom, right - left, top - bottom};
}

// Every shown button under `root` with an icon beside its caption: the caption on one line,
// between the icon and the button's right edge.
void ExpectCaptionsBesideIcons(const SceneObject& root, const std::string& where, int& checked) {
    for (const auto& child : root.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        const SceneObject* icon = child->FindChild("Icon");
        const SceneObject* label = child->FindChild("Label");
        const auto beside = [&] {  // not above it, as on the main menu's tiles
            const Rect iconRect = icon->Get<UiRect>()->ScreenRect(),
                       labelRect = label->Get<UiRect>()->ScreenRect();
            const float middle = iconRect.y + iconRect.height / 2;
            return middle > labelRect.y && middle < labelRect.y + labelRect.height;
        };
        if (child->Get<UiButton>() && icon && label && label->Get<UiText>() && beside()) {
            const Rect ink = InkOf(*label);
            const Rect button = child->Get<UiRect>()->ScreenRect();
            const Rect iconRect = icon->Get<UiRect>()->ScreenRect();
            const float lineHeight = label->Get<UiText>()->fontSize * PixelsPerUnit(*label);
            EXPECT_GE(ink.x, iconRect.x + iconRect.width)
                << where << ": " << child->name << "'s caption runs under its icon";
            EXPECT_LE(ink.x + ink.width, button.x + button.width)
                << where << ": " << child->name << "'s caption leaves it";
            EXPECT_LT(ink.height, 1.5f * lineHeight) << where << ": " << child->name << "'s caption wraps";
            ++checked;
        }
        ExpectCaptionsBesideIcons(*child, where, checked);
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

TEST_P(MenuLayout, ButtonCaptionsStayOnOneLineBesideTheirIcons) {
    int checked = 0;
    ExpectCaptionsBesideIcons(Open(UIPanelType::Mainmenu), "the main menu", checked);
    AbstractUIPopup* store = Menus().GetAbstractUIPopup(UIPopupsType::Store);
    Menus().ShowUIPopups(store);
    Run(0.5);
    ExpectCaptionsBesideIcons(store->object(), "the free coins popup", checked);
    store->object().SetActive(false);
    Open(UIPanelType::ModeSelection);
    for (const char* mode : {"GtStunts", "Race", "Parking"}) {
        Tap(std::string(kModes) + "/" + mode + "Card");
        Run(0.5);
        ExpectCaptionsBesideIcons(At(std::string(kModes) + "/" + mode + "LockPopup"), mode, checked);
        Tap(std::string(kModes) + "/" + mode + "LockPopup/Card/Close");
    }
    EXPECT_GE(checked, 5) << "PLAY and the four WATCH VIDEO buttons";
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
