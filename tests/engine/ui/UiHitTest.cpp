// Which graphic a press reaches: through draw orders, sibling order, canvas groups and switches;
// graphics that belong to no widget only draw unless they catch presses on their own.
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"

namespace bw::test {
namespace {

// Checks which graphic UiSystem::HitTest returns for a point. Each table row carries a function
// that builds a scene through the fixture and the name of the object expected; one parameterised
// test builds it, runs a frame and asks. Most scenes stack graphics over the same point, so that
// order and switches alone decide the answer. The last test puts the same question through
// Input::IsPointerOverUi, for the pointer and for single fingers.
constexpr Rect kSquare{50, 50, 100, 100};
// The centre of kSquare: 50 + 100 / 2 on both axes.
constexpr Vec2 kInside{100, 100};

struct HitCase {
    const char* name;
    // A plain function pointer, so the lambdas can capture nothing and reach the scene through the
    // fixture they are given.
    void (*build)(UiFixture&);
    const char* expectedHit;  // object name, "" for none
    // Rows that leave this out press at the centre of the square.
    Vec2 at = kInside;
};

class UiHitTest : public UiFixture, public ::testing::WithParamInterface<HitCase> {};

/// An image that catches presses on its own, as a panel's backdrop does.
UiImage& Blocker(UiFixture& f, SceneObject& parent, const std::string& name, Rect units = kSquare) {
    UiImage& image = f.AddImage(parent, name, units);
    image.catchesPresses = true;
    return image;
}

/// Two canvases holding one blocking square each, "Lower" first.
void TwoCanvases(UiFixture& f, int lowerSort, int upperSort) {
    // Creation order matters: with equal draw orders the canvas made later lies on top.
    Blocker(f, f.AddCanvas("LowerCanvas", lowerSort), "Lower");
    Blocker(f, f.AddCanvas("UpperCanvas", upperSort), "Upper");
}

const HitCase kCases[] = {
    {"HigherDrawOrderWinsOverLaterCanvas", [](UiFixture& f) { TwoCanvases(f, 5, 0); }, "Lower"},
    {"EqualDrawOrderLaterCanvasOnTop", [](UiFixture& f) { TwoCanvases(f, 0, 0); }, "Upper"},
    {"LaterSiblingOnTop",
     [](UiFixture& f) {
         SceneObject& canvas = f.AddCanvas("Canvas");
         Blocker(f, canvas, "First");
         Blocker(f, canvas, "Second");
     },
     "Second"},
    {"ChildAboveParent",
     [](UiFixture& f) {
         UiImage& parent = Blocker(f, f.AddCanvas("Canvas"), "Parent");
         // The child's units count from its parent's corner, so it covers 50 to 150 like the
         // parent and both contain the point.
         Blocker(f, parent.object(), "Child", {0, 0, 100, 100});
     },
     "Child"},
    {"GroupThatDoesNotBlockLetsPressesThrough",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         // The group sits on the canvas object and acts on the square below it, so the press falls
         // through to the other canvas.
         f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>().catchesPresses = false;
     },
     "Lower"},
    {"GroupRefusingInputStillCatchesPresses",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         // Refusing input is a separate switch: the square still stops the press, which does not
         // fall through to "Lower".
         f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>().acceptsInput = false;
     },
     "Upper"},
    {"DisabledGroupChangesNothing",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 1);
         CanvasGroup& group = f.engine.FindObject("UpperCanvas")->Add<CanvasGroup>();
         group.catchesPresses = false;
         // Enabled, this group would let the press through to "Lower"; switched off, its setting
         // has no effect.
         group.SetEnabled(false);
     },
     "Upper"},
    {"ImageOfNoWidgetOnlyDraws",
     [](UiFixture& f) {
         f.AddButton(f.AddCanvas("LowerCanvas"), "Button", kSquare);
         // Covers the whole screen above the button, yet a plain image under no widget leaves the
         // press to what lies beneath.
         f.AddImage(f.AddCanvas("UpperCanvas", 1), "Flash", {0, 0, 1280, 800});
     },
     "Button"},
    {"TextOfNoWidgetOnlyDraws",
     [](UiFixture& f) {
         TwoCanvases(f, 0, 0);
         SceneObject& upper = *f.engine.FindObject("Upper");
         upper.Get<UiImage>()->SetEnabled(false);
         // The text shares the object with the disabled image but has its own catchesPresses,
         // which is not set here.
         upper.Add<UiText>().text = "Label";
     },
     "Lower"},
    {"GraphicsUnderAWidgetCatchForIt",
     [](UiFixture& f) {
         UiButton& button = f.AddButton(f.AddCanvas("Canvas"), "Button", kSquare);
         // The label lies above the button's own image, so the hit is the label's graphic and not
         // the button's object.
         f.AddRect(button.object(), "Label", {0, 0, 100, 100}).Add<UiText>().text = "GO";
     },
     "Label"},
    {"DisabledWidgetLeavesItsGraphicsDrawingOnly",
     [](UiFixture& f) {
         Blocker(f, f.AddCanvas("LowerCanvas"), "Lower");
         // Disables the button component, not the object: its image goes on drawing but no longer
         // has a working widget to catch for.
         f.AddButton(f.AddCanvas("UpperCanvas", 1), "Button", kSquare).SetEnabled(false);
     },
     "Lower"},
    {"WidgetAboveAnInnerCanvasDoesNotReachIntoIt",
     [](UiFixture& f) {
         UiButton& outer = f.AddButton(f.AddCanvas("Outer"), "OuterButton", {0, 0, 400, 400});
         f.AddRect(outer.object(), "Inner", {0, 0, 400, 400}).Add<Canvas>().drawOrder = 1;
         // The nearest canvas cuts this image off from the button above it, so the press goes to
         // the button's own image although this one is drawn on top.
         f.AddImage(*f.engine.FindObject("Inner"), "InInner", kSquare);
     },
     "OuterButton"},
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
         // Order 10 beats the 5 of "Middle" even though the canvas is nested under one of order 0.
         f.AddRect(outer, "Inner", {0, 0, 400, 400}).Add<Canvas>().drawOrder = 10;
         Blocker(f, *f.engine.FindObject("Inner"), "InInner");
         Blocker(f, f.AddCanvas("Middle", 5), "InMiddle");
     },
     "InInner"},
    {"OutsideEverything", [](UiFixture& f) { TwoCanvases(f, 0, 1); }, "", {400, 400}},
};

TEST_P(UiHitTest, FindsTheTopmostGraphicThatTakesPresses) {
    const HitCase& c = GetParam();
    c.build(*this);
    // Lays the new scene out before it is asked about.
    Frame();
    UiGraphic* hit = ui.HitTest(c.at);
    // A miss gives null, which is compared as the empty name.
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
    // Finger 3 is down at 600, 600, outside both squares, while the pointer hovers over them.
    EXPECT_FALSE(input.IsPointerOverUi(3));
    EXPECT_FALSE(input.IsPointerOverUi(7)) << "a finger that is not down is over nothing";

    script.TouchMove(3, kInside);
    script.HoverPointer({600, 600});
    Frame();
    EXPECT_FALSE(input.IsPointerOverUi());
    EXPECT_TRUE(input.IsPointerOverUi(3));

    // Both canvases need a group: with one alone, the other's square would still catch the finger.
    for (const char* name : {"LowerCanvas", "UpperCanvas"})
        engine.FindObject(name)->Add<CanvasGroup>().catchesPresses = false;
    Frame();
    EXPECT_FALSE(input.IsPointerOverUi(3)) << "groups that let presses through are not in the way";
}

}  // namespace
}  // namespace bw::test
