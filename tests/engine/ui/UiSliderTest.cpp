// Sliders: values from presses and drags in each direction, the fill and knob, change listeners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/UiSlider.h"

namespace bw::test {
namespace {

// Drives sliders with scripted touches and with SetValue, and checks the value, the listeners and
// the rectangles of fill and knob. Each DragCase gives a direction, a press, a drag target and the
// values expected after each; the parameterised test plays it frame by frame on a square track, so
// one fixture serves horizontal and vertical sliders. The last test sets values from code instead.
struct DragCase {
    const char* name;
    SliderDirection direction;
    Vec2 press, dragTo;
    // Rightward, a press at x 150 gives (150 - 100) / 200 = 0.25 and the drag to 250 gives 0.75;
    // Leftward gives one minus that. Movement across the track's direction does not count.
    float valueAfterPress, valueAfterDrag;
};

// The track spans x 100..300 and y 100..300.
const DragCase kDrags[] = {
    {"Rightward", SliderDirection::Rightward, {150, 200}, {250, 120}, 0.25f, 0.75f},
    {"Leftward", SliderDirection::Leftward, {150, 200}, {250, 120}, 0.75f, 0.25f},
    {"Upward", SliderDirection::Upward, {200, 150}, {120, 250}, 0.25f, 0.75f},
    {"Downward", SliderDirection::Downward, {200, 150}, {120, 250}, 0.75f, 0.25f},
    {"DragPastTheEndStopsAtOne", SliderDirection::Rightward, {200, 200}, {900, 200}, 0.5f, 1.0f},
    {"DragPastTheStartStopsAtZero", SliderDirection::Rightward, {200, 200}, {10, 700}, 0.5f, 0.0f},
};

class UiSliderTest : public UiFixture, public ::testing::WithParamInterface<DragCase> {
protected:
    // Members are initialised in the order declared, so the track has to come before the slider
    // that is added to it.
    SceneObject& track = AddRect(AddCanvas("Canvas"), "Track", {100, 100, 200, 200});
    UiSlider& slider = track.Add<UiSlider>();
    std::vector<float> heard;

    UiSliderTest() {
        // A press reaches a widget through a graphic, so the track needs an image to be hit.
        track.Add<UiImage>();
        slider.changed.Attach([this](float v) { heard.push_back(v); });
    }
};

TEST_P(UiSliderTest, PressSetsTheValueAndDraggingFollowsTheFinger) {
    const DragCase& c = GetParam();
    slider.direction = c.direction;
    script.TouchDown(0, c.press);
    Frame();
    EXPECT_NEAR(slider.Value(), c.valueAfterPress, 1e-5f);
    Frame();                        // a finger resting in place changes nothing
    // Dragging to x 900 would give (900 - 100) / 200 = 4, which stops at 1; x 10 would give -0.45,
    // which stops at 0.
    script.TouchMove(0, c.dragTo);  // the finger may leave the track: it still drags
    Frame();
    EXPECT_NEAR(slider.Value(), c.valueAfterDrag, 1e-5f);
    script.TouchUp(0, c.dragTo);
    Frame();
    // One call for the press and one for the drag: neither the resting frame nor lifting the
    // finger raises another.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0], c.valueAfterPress, 1e-5f);
    EXPECT_NEAR(heard[1], c.valueAfterDrag, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Table, UiSliderTest, ::testing::ValuesIn(kDrags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, SliderMovesItsFillAndKnobAndClampsSetValues) {
    SceneObject& track = AddRect(AddCanvas("Canvas"), "Track", {100, 100, 200, 20});
    UiSlider& slider = track.Add<UiSlider>();
    UiRect& fill = *AddRect(track, "Fill", {}).Get<UiRect>();
    fill.Stretch();
    // A stretched rect of size zero adds nothing of its own, so the width measured below is the
    // slider's doing.
    fill.size = {};
    UiRect& knob = *AddRect(track, "Knob", {0, 0, 20, 20}).Get<UiRect>();
    // With a centred pivot and no offset, the knob's middle lands on the point the slider gives
    // it.
    knob.pivot = {0.5f, 0.5f};
    knob.offset = {};
    slider.fill = &fill;
    slider.knob = &knob;
    int raised = 0;
    slider.changed.Attach([&](float) { ++raised; });

    slider.SetValue(0.4f);
    Frame();
    // At 0.4 of a track 200 wide from x 100, the fill is 80 wide and the knob's centre is at 100 +
    // 80 = 180.
    EXPECT_NEAR(fill.ScreenRect().x, 100, 1e-3f);
    EXPECT_NEAR(fill.ScreenRect().width, 80, 1e-3f) << "the fill spans from the start to the value";
    EXPECT_NEAR(knob.ScreenRect().Center().x, 180, 1e-3f) << "the knob rides at the value";

    // Clamped to 1, which is still a change from 0.4 and the second one raised; setting 1 again
    // raises nothing.
    slider.SetValue(3);
    EXPECT_EQ(slider.Value(), 1);
    slider.SetValue(1);
    slider.SetValue(0.2f, false);
    EXPECT_EQ(raised, 2) << "raised only for changes, and not when asked to stay quiet";
}

}  // namespace
}  // namespace bw::test
