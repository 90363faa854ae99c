// The menus' panels laid out on the screens the game meets: every widget on screen and none over
// another (a full-screen group counts by what it holds; a text's shadow sits under its text).
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "tests/game/menus/MenuScenes.h"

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

class MenuLayout : public MenuScenes, public ::testing::WithParamInterface<Vec2> {};

TEST_P(MenuLayout, NothingOverlapsAndEverythingIsOnScreen) {
    const Vec2 screen = GetParam();
    UiSystem::Of(engine).SetScreenSize(screen);
    Launch(AdFillMode::NoFill);
    for (UIPanelType type : {UIPanelType::Mainmenu, UIPanelType::ModeSelection, UIPanelType::LevelSelection,
                             UIPanelType::StoreSelection}) {
        Menus().ShowUIPanel(Menus().GetAbstractMenu(type), false);
        Run(1);  // past the entrances
        SceneObject& panel = Menus().GetAbstractMenu(type)->object();
        const Rect full = panel.Get<UiRect>()->ScreenRect();
        std::vector<Placed> widgets;
        Collect(panel, full, widgets);
        ASSERT_GT(widgets.size(), 3u) << panel.name;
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

INSTANTIATE_TEST_SUITE_P(Screens, MenuLayout,
                         ::testing::Values(Vec2{1280, 720}, Vec2{1280, 800}, Vec2{1920, 1080},
                                           Vec2{2400, 1080}),
                         [](const auto& info) {
                             return std::to_string(int(info.param.x)) + "x" +
                                    std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace bw::game::test
