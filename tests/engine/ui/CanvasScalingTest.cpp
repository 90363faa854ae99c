// Canvas scaling from the reference resolution, and rectangles laid out in it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "UiFixture.h"

namespace bw::test {
namespace {

struct ScalingCase {
    const char* name;
    Vec2 screen;
    // 0 follows the screen's width, 1 its height, and values between blend the two.
    float match;
    float scale;
};

// The reference size is 1280 by 800. In the half blend the width ratio is 2 and the height ratio
// 1, and the result is their geometric mean, the root of 2, not the average of 1.5. The phone
// follows its height only: 1080 / 800 = 1.35. Where both ratios are 2 the match value makes no
// difference.
const ScalingCase kScalings[] = {
    {"ReferenceSize", {1280, 800}, 0, 1},
    {"TwiceAsLarge", {2560, 1600}, 0.3f, 2},
    {"WiderMatchingWidth", {1920, 800}, 0, 1.5f},
    {"WiderMatchingHeight", {1920, 800}, 1, 1},
    {"WiderHalfBlend", {2560, 800}, 0.5f, std::sqrt(2.0f)},
    {"PhoneMatchingHeight", {2400, 1080}, 1, 1.35f},
};

class CanvasScalingTest : public UiFixture, public ::testing::WithParamInterface<ScalingCase> {};

TEST_P(CanvasScalingTest, ScalesAndAnchorsElementsToTheScreen) {
    const ScalingCase& c = GetParam();
    SceneObject& canvasObject = AddCanvas("Canvas");
    canvasObject.Get<Canvas>()->followHeight = c.match;

    // A 100x50 button 20 units in from the top-right corner...
    UiRect& corner = engine.CreateObject("Corner", &canvasObject).Add<UiRect>();
    corner.AnchorAt({1, 1});
    // With the pivot in the same corner as the anchor, a negative offset pulls the whole button
    // inwards.
    corner.pivot = {1, 1};
    corner.offset = {-20, -20};
    corner.size = {100, 50};
    // ...and a panel inside it that stretches to it, inset by 10 units each side.
    UiRect& inset = engine.CreateObject("Inset", &corner.object()).Add<UiRect>();
    inset.Stretch();
    // On a stretched rectangle the size is added to the parent's, so -20 takes 10 units off each
    // side.
    inset.size = {-20, -20};

    ui.SetScreenSize(c.screen);
    Frame();

    const float s = c.scale;
    EXPECT_NEAR(canvasObject.Get<Canvas>()->PixelsPerUnit(), s, 1e-4f);
    const Rect r = corner.ScreenRect();
    // The left edge lies 20 + 100 = 120 units in from the right, and the lower edge 20 + 50 = 70
    // units from the top, each times the scale.
    EXPECT_NEAR(r.x, c.screen.x - 120 * s, 1e-2f);
    EXPECT_NEAR(r.y, c.screen.y - 70 * s, 1e-2f);
    EXPECT_NEAR(r.width, 100 * s, 1e-2f);
    EXPECT_NEAR(r.height, 50 * s, 1e-2f);
    const Rect in = inset.ScreenRect();
    EXPECT_NEAR(in.x, r.x + 10 * s, 1e-2f);
    // 100 - 20 = 80 units wide and 50 - 20 = 30 high.
    EXPECT_NEAR(in.width, 80 * s, 1e-2f);
    EXPECT_NEAR(in.height, 30 * s, 1e-2f);
}

TEST_F(UiFixture, TransformPositionMovesTheRectAndItsChildrenByCanvasUnits) {
    SceneObject& canvasObject = AddCanvas("Canvas");
    UiRect& moved = engine.CreateObject("Moved", &canvasObject).Add<UiRect>();
    moved.AnchorAt({0, 0});
    moved.pivot = {0, 0};
    moved.offset = {10, 10};
    moved.size = {100, 50};
    UiRect& child = engine.CreateObject("Child", &moved.object()).Add<UiRect>();
    child.Stretch();
    child.size = {0, 0};
    moved.object().transform().SetLocalPosition({30, 40, 0});

    ui.SetScreenSize({2560, 1600});  // two pixels per canvas unit
    Frame();

    // Offset and transform position add up in canvas units before scaling: (10 + 30) * 2 = 80 and
    // (10 + 40) * 2 = 100. The stretched child covers the same area, so it moved along.
    EXPECT_EQ(moved.ScreenRect(), (Rect{80, 100, 200, 100}));
    EXPECT_EQ(child.ScreenRect(), moved.ScreenRect());
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScalingTest, ::testing::ValuesIn(kScalings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UiRectLayout, TransformScaleGrowsTheRectAboutItsPivotAndItsChildrenWithIt) {
    UiRect rect;  // layout maths only: no engine needed
    rect.AnchorAt({0, 0});
    rect.pivot = {0, 0.5f};
    rect.offset = {100, 200};
    rect.size = {50, 40};
    // The parent covers 1000 by 1000 pixels at two pixels per unit.
    const UiPlacement parent{{0, 0, 1000, 1000}, {2, 2}};

    const UiPlacement placed = rect.PlaceIn(parent, {1.5f, 1});
    // The pivot lands on pixel (200, 400). The width is 50 * 2 * 1.5 = 150 and grows to the right
    // only, as the pivot's x is 0. The height of 80 is centred on the pivot, so y is 400 - 40 =
    // 360.
    EXPECT_EQ(placed.screenRect, (Rect{200, 360, 150, 80}));
    // The scale is passed on through the units, 2 * 1.5 = 3 across, which is how children grow
    // too.
    EXPECT_EQ(placed.unitsToPixels, (Vec2{3, 2}));
}

}  // namespace
}  // namespace bw::test
