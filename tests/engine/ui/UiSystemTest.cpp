// Drawn or not (a headless run lays out only when something needs the rectangles), a change to
// the tree between frames is laid out by the next press: it lands where the element now is.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "UiFixture.h"
#include "engine/ui/UiText.h"

namespace bw::test {
namespace {

// Checks that presses and rectangle queries follow the tree after it changes, with drawing on and
// off. Each ChangeCase holds a change to a button, a point to press afterwards and whether that
// press should click. The parameterised test first clicks the button where it was built, then
// applies the change and taps again. The last test asks for the rectangle directly, without a
// press.
constexpr Rect kButton{100, 100, 100, 100};
// The centre of kButton, 100 + 100 / 2 on both axes.
constexpr Vec2 kOldPlace{150, 150};

struct ChangeCase {
    const char* name;
    void (*change)(UiFixture&, UiButton&);
    Vec2 pressAt;
    bool clicks;
};

const ChangeCase kChanges[] = {
    {"MovedByItsOffset",
     [](UiFixture&, UiButton& b) {
         b.object().Get<UiRect>()->offset = {600, 300};
     },
     {650, 350},
     true},
    {"MovedAwayFromItsOldPlace",
     [](UiFixture&, UiButton& b) {
         // The same move as above, pressed at the old place: the rectangle left behind must not
         // click any more.
         b.object().Get<UiRect>()->offset = {600, 300};
     },
     kOldPlace, false},
    {"Grown",
     [](UiFixture&, UiButton& b) {
         // The button now spans 100 to 400, so 350 is inside it, which it was not at 100 to 200.
         b.object().Get<UiRect>()->size = {300, 300};
     },
     {350, 350},
     true},
    {"MovedByItsTransform",
     [](UiFixture&, UiButton& b) {
         // The transform's position adds to the rect's offset: the left edge is 100 + 500 = 600
         // and the centre 650, 150.
         b.transform().SetLocalPosition({500, 0, 0});
     },
     {650, 150},
     true},
    {"ScreenDoubled",
     [](UiFixture& f, UiButton&) {
         // Twice the reference resolution makes one canvas unit two pixels, so the button spans
         // 200 to 400 on screen.
         f.ui.SetScreenSize({2560, 1600});
     },
     {300, 300},
     true},
    {"Hidden", [](UiFixture&, UiButton& b) { b.object().SetActive(false); }, kOldPlace, false},
    {"CoveredByATextThatCatchesPresses",
     [](UiFixture& f, UiButton& b) {
         // Added to the canvas after the button, the cover is a later sibling and lies on top of
         // it.
         UiText& cover = f.AddRect(*b.object().Parent(), "Cover", {0, 0, 400, 400}).Add<UiText>();
         cover.text = "Please wait";
         // Without this the text would only draw, as it belongs to no widget, and the button would
         // still click.
         cover.catchesPresses = true;
     },
     kOldPlace, false},
};

class UiSystemTest : public UiFixture, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};

TEST_P(UiSystemTest, APressAfterAChangeLandsWhereTheElementNowIs) {
    const auto& [c, drawn] = GetParam();
    ui.SetDrawing(drawn);
    UiButton& button = AddButton(AddCanvas("Canvas"), "Button", kButton);
    int clicks = 0;
    button.clicked.Attach([&] { ++clicks; });
    // This first layout matters: without it there would be no old rectangle for the change to make
    // stale.
    Tap(kOldPlace);  // laid out and pressed where it was first
    ASSERT_EQ(clicks, 1);

    c.change(*this, button);
    Frame();
    Tap(c.pressAt);
    // The count includes the first tap, so a press that misses leaves it at 1.
    EXPECT_EQ(clicks, c.clicks ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Table, UiSystemTest,
                         ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Bool()),
                         [](const auto& info) {
                             // Each change runs twice, so the suffix is needed to keep the test
                             // names unique.
                             return std::string{std::get<0>(info.param).name} +
                                    (std::get<1>(info.param) ? "Drawn" : "Undrawn");
                         });

using UiSystemRectTest = UiFixture;

TEST_F(UiSystemRectTest, UndrawnARectangleAskedForIsTheOneOfTheTreeAsItNowStands) {
    ui.SetDrawing(false);
    UiButton& button = AddButton(AddCanvas("Canvas"), "Button", kButton);
    Frame();
    EXPECT_EQ(UiRect::ScreenRectOf(button.object()).Center(), kOldPlace);

    button.object().Get<UiRect>()->offset = {600, 300};
    // No touch is scripted here, so it is the query below that needs the new rectangle.
    Frame();
    EXPECT_EQ(UiRect::ScreenRectOf(button.object()).Center(), (Vec2{650, 350}));
}

}  // namespace
}  // namespace bw::test
