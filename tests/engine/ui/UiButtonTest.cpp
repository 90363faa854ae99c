// Buttons: listener order, press/release/click semantics, tints, and fingers held apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace bw::test {
namespace {

// The first two are the centres of the buttons placed below; the third lies outside both.
constexpr Vec2 kOnA{150, 150}, kOnB{450, 150}, kOffButtons{800, 600};

class UiButtonTest : public UiFixture {
protected:
    // The canvas has to come before the buttons, since members are initialised in the order they
    // are declared and both buttons are added to it.
    SceneObject& canvas = AddCanvas("Canvas");
    UiButton& a = AddButton(canvas, "A", {100, 100, 100, 100});
    UiButton& b = AddButton(canvas, "B", {400, 100, 100, 100});
    std::vector<std::string> heard;

    // The listeners keep their own copy of the name, as they outlive the call.
    void Record(UiButton& button, const std::string& name) {
        button.pressed.Attach([this, name] { heard.push_back(name + " pressed"); });
        button.released.Attach([this, name] { heard.push_back(name + " released"); });
        button.clicked.Attach([this, name] { heard.push_back(name + " clicked"); });
    }
};

TEST_F(UiButtonTest, ListenersRunInTheOrderAddedPressOnDownReleaseThenClickOnUp) {
    a.pressed.Attach([this] { heard.push_back("press 1"); });
    a.pressed.Attach([this] { heard.push_back("press 2"); });
    a.released.Attach([this] { heard.push_back("release"); });
    a.clicked.Attach([this] { heard.push_back("click 1"); });
    a.clicked.Attach([this] { heard.push_back("click 2"); });

    script.TouchDown(0, kOnA);
    // Scripted touches take effect in the frame that follows them, so each step of a gesture is
    // followed by a frame.
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"press 1", "press 2"}));
    EXPECT_TRUE(a.IsHeld());

    script.TouchUp(0, kOnA);
    Frame();
    // The list keeps growing across both frames, which also shows that the press listeners did not
    // run a second time on the way up.
    EXPECT_EQ(heard, (std::vector<std::string>{"press 1", "press 2", "release", "click 1", "click 2"}));
    EXPECT_FALSE(a.IsHeld());
}

TEST_F(UiButtonTest, WithDrawingOffPressesStillLandAndNothingIsDrawn) {
    ui.SetDrawing(false);  // a headless run that takes no pictures
    Record(a, "A");
    script.TouchDown(0, kOnA);
    Frame();
    script.TouchUp(0, kOnA);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released", "A clicked"}));
    // Input must not depend on drawing: the press is still matched to a button although no quad
    // was made.
    EXPECT_TRUE(ui.Overlay().Quads().empty());
}

TEST_F(UiButtonTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    Record(a, "A");
    Record(b, "B");

    script.TouchDown(0, kOnA);  // slides off and lifts elsewhere: released, no click
    Frame();
    script.TouchMove(0, kOnB);
    Frame();
    script.TouchUp(0, kOnB);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released"}));

    // Emptied between gestures, so each check sees only its own events.
    heard.clear();
    script.TouchDown(0, kOffButtons);  // goes down elsewhere and lifts over a button: nothing
    Frame();
    script.TouchUp(0, kOnA);
    Frame();
    EXPECT_TRUE(heard.empty());

    heard.clear();
    script.TouchDown(0, kOnA);  // taken away by the system: released, no click
    Frame();
    script.TouchCancel(0);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released"}));
}

TEST_F(UiButtonTest, TwoFingersHoldTwoButtonsEachReleasedByItsOwnFinger) {
    Record(a, "A");
    Record(b, "B");
    // Both fingers go down before the same frame, and each must find its own button.
    script.TouchDown(1, kOnA);
    script.TouchDown(2, kOnB);
    Frame();
    EXPECT_TRUE(a.IsHeld());
    EXPECT_TRUE(b.IsHeld());
    EXPECT_EQ(ui.HeldFingerCount(), 2);

    script.TouchMove(2, kOffButtons);  // finger 2 wanders off B: B stays held by it
    // The finger on A lifts in the same frame in which the other one moves, so letting go of A
    // must not disturb the hold on B.
    script.TouchUp(1, kOnA);
    Frame();
    EXPECT_FALSE(a.IsHeld());
    EXPECT_TRUE(b.IsHeld());

    script.TouchUp(2, kOffButtons);
    Frame();
    EXPECT_FALSE(b.IsHeld());
    // A gets a click because its finger lifted on it. B's finger lifted elsewhere, so B is only
    // released.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"A pressed", "B pressed", "A released", "A clicked", "B released"}));
}

TEST_F(UiButtonTest, ButtonHeldByTwoFingersIsReleasedWhenTheLastLifts) {
    Record(a, "A");
    script.TouchDown(1, kOnA);
    Frame();
    script.TouchDown(2, kOnA);
    Frame();
    // The second finger joins a button that is already held, so the count rises but no second
    // press is heard.
    EXPECT_EQ(a.FingerCount(), 2);
    script.TouchUp(1, kOnA);
    Frame();
    // One finger is left, so neither a release nor a click may be heard yet.
    EXPECT_TRUE(a.IsHeld());
    script.TouchUp(2, kOnA);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released", "A clicked"}));
}

TEST_F(UiButtonTest, SwitchedOffWhileHeldItLetsGo) {
    Record(a, "A");
    script.TouchDown(0, kOnA);
    Frame();
    // Switched off before the finger lifts. The listeners still hear the release, so nothing that
    // began with the press is left hanging, but the touch lifting over the button no longer makes
    // a click.
    a.object().SetActive(false);
    script.TouchUp(0, kOnA);
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released"}));
}

TEST_F(UiButtonTest, RefusingInputItselfOrThroughAGroupIgnoresPresses) {
    Record(a, "A");
    a.acceptsInput = false;
    Tap(kOnA);
    // Restored first, so that the next tap can only be refused by the group.
    a.acceptsInput = true;
    // The group sits on the canvas, above the button, so its refusal has to reach down to the
    // children.
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    group.acceptsInput = false;
    Tap(kOnA);
    EXPECT_TRUE(heard.empty());

    // The last tap goes through, which shows that the two before it failed because of the switches
    // and not because they missed.
    group.acceptsInput = true;
    Tap(kOnA);
    EXPECT_EQ(heard, (std::vector<std::string>{"A pressed", "A released", "A clicked"}));
}

TEST_F(UiButtonTest, PanelOpenedByAClickIsDrawnInThatFrame) {
    SceneObject& panel = AddImage(canvas, "Panel", {600, 100, 200, 200}).object();
    panel.SetActive(false);
    // The listener runs while the frame handles its touches, and the panel must be picked up by
    // the drawing later in that same frame.
    a.clicked.Attach([&] { panel.SetActive(true); });
    Tap(kOnA);
    // Two buttons and the panel make three quads, with the panel last because it was added last.
    // Asserted because the next line reads index 2.
    ASSERT_EQ(ui.Overlay().Quads().size(), 3u);
    EXPECT_EQ(ui.Overlay().Quads()[2].screenRect, (Rect{600, 100, 200, 200}));
}

TEST_F(UiButtonTest, ImageShowsHeldTintWhileHeldAndDisabledTintWhenRefusingInput) {
    // The uneven green channel shows that a tint multiplies the image's colour and does not
    // replace it.
    a.object().Get<UiImage>()->color = {1, 0.5f, 1, 1};
    a.heldTint = {0.5f, 0.5f, 0.5f, 1};
    // Reads the quad afresh at each call, as every frame draws anew. Button A was added first, so
    // its image is quad 0.
    auto drawnColorOfA = [&] { return ui.Overlay().Quads().at(0).color; };

    Frame();
    EXPECT_EQ(drawnColorOfA(), (Color{1, 0.5f, 1, 1}));
    script.TouchDown(0, kOnA);
    Frame();
    // Red and blue are 1 * 0.5 = 0.5, and green is 0.5 * 0.5 = 0.25.
    EXPECT_EQ(drawnColorOfA(), (Color{0.5f, 0.25f, 0.5f, 1})) << "the tint shows in the frame of the press";
    script.TouchUp(0, kOnA);
    Frame();
    EXPECT_EQ(drawnColorOfA(), (Color{1, 0.5f, 1, 1}));

    canvas.Add<CanvasGroup>().acceptsInput = false;
    Frame();
    const Color d = a.disabledTint;
    // Only green is scaled by the image's own 0.5; the other channels are 1 and show the tint
    // unchanged.
    EXPECT_EQ(drawnColorOfA(), (Color{d.r, 0.5f * d.g, d.b, d.a}));
}

}  // namespace
}  // namespace bw::test
