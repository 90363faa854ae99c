// Which graphic a press reaches: through draw orders, sibling order, canvas groups and switches.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace bw::test {
namespace {

constexpr Rect kSquare{50, 50, 100, 100};
constexpr Vec2 kInside{100, 100};

struct HitCase {
    const char* name;
    void (*build)(UiFixture&);
    const char* expectedHit;  // object name, "" for none
    Vec2 at = kInside;
};

class UiHitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

/// Two canvases holding one square each, "Lower" first.
void TwoCanvases(UiFixture& f, int lowerSort, int upperSort) {
    f.AddImage(f.AddCanvas("LowerCanvas", lowerSort), "Lower", kSquare);
    f.AddImage(f.AddCanvas("UpperCanvas", upperSort), "Upper", kSquare);
}

const HitCase kCases[] = {
    {"HigherDrawOrderWinsOverLaterCanvas", [](UiFixture& f) { TwoCanvases(f, 5, 0); }, "Lower"},
    {"EqualDrawOrderLaterCanvasOnTop", [](UiFixture& f) { TwoCanvases(f, 0, 0); }, "Upper"},
    {"LaterSiblingOnTop",
     [](UiFixture& f) {
         SceneObject& canvas = f.AddCanvas("Canvas");
         f.AddImage(canvas, "First", kSquare);
         f.AddImage(canvas, "Second", kSquare);
     },
     "Second"},
    {"ChildAboveParent",
     [](UiFixture& f) {
         UiImage& parent = f.AddImage(f.AddCanvas("Canvas"), "Parent", kSquare);
         f.AddImage(parent.object(), "Child", {0, 0, 100, 100});
     },
     "Child"},
    {"GroupThatDoesNotBlockLetsPressesThrough",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>().catchesPresses = false;
     },
     "Lower"},
    {"GroupRefusingInputStillCatchesPresses",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>().acceptsInput = false;
     },
     "Upper"},
    {"DisabledGroupChangesNothing",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         CanvasGroup& group = f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>();
         group.catchesPresses = false;
         group.SetEnabled(false);
     },
     "Upper"},
    {"ImageThatCatchesNoPresses",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         f.engine.FindObject("Upper")->Get<UiImage>()->catchesPresses = false;
     },
     "Lower"},
    {"TextCatchesNoPressesByDefault",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 0);
         SceneObject& upper = *f.engine.FindObject("Upper");
         upper.Get<UiImage>()->SetEnabled(false);
         upper.Add<UiText>().text = "Label";
     },
     "Lower"},
    {"InactiveCanvasObject",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         f.engine.FindObject("UpperCanvas")->SetActive(false);
     },
     "Lower"},
    {"DisabledCanvas",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         f.engine.FindObject("UpperCanvas")->Get<Canvas>()->SetEnabled(false);
     },
     "Lower"},
    {"InnerCanvasSortsOnItsOwn",
     [](UiFixture& f) {
         SceneObject& outer = f.AddCanvas("Outer", 0);
         f.AddRect(outer, "Inner", {0, 0, 400, 400}).Add<Canvas>().drawOrder = 10;
         f.AddImage(*f.engine.FindObject("Inner"), "InInner", kSquare);
         f.AddImage(f.AddCanvas("Middle", 5), "InMiddle", kSquare);
     },
     "InInner"},
    {"OutsideEverything", [](UiFixture& f) { TwoCanvases(f, 0, 1); }, "", {400, 400}},
};

TEST_P(UiHitTest, FindsTheTopmostGraphicThatTakesPresses) {
    const HitCase& c = GetParam();
    c.build(*this);
    Frame();
    UiGraphic* hit = ui.HitTest(c.at);
    EXPECT_EQ(hit ? hit->object().name : std::string(), c.expectedHit);
}

INSTANTIATE_TEST_SUITE_P(Table, UiHitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, PointerOverUiAnswersForThePointerAndEachFinger) {
    TwoCanvases(*this, 0, 1);
    script.TouchDown(3, {600, 600});
    script.HoverPointer(kInside);  // the pointer follows the latest event
    Frame();
    EXPECT_TRUE(input.IsPointerOverUi());
    EXPECT_FALSE(input.IsPointerOverUi(3));
    EXPECT_FALSE(input.IsPointerOverUi(7)) << "a finger that is not down is over nothing";

    script.TouchMove(3, kInside);
    script.HoverPointer({600, 600});
    Frame();
    EXPECT_FALSE(input.IsPointerOverUi());
    EXPECT_TRUE(input.IsPointerOverUi(3));

    for (const char* name : {"LowerCanvas", "UpperCanvas"})
        engine.FindObject(name)->Add<CanvasGroup>().catchesPresses = false;
    Frame();
    EXPECT_FALSE(input.IsPointerOverUi(3)) << "groups that let presses through are not in the way";
}

}  // namespace
}  // namespace bw::test
