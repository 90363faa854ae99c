/*
 * Feeds button and axis changes from numbered gamepads into GamepadKeys and checks the key events
 * it appends to the caller's list. The mapper remembers which controls hold each key, so the order
 * of calls matters and every test starts with a fresh one. Since events are appended, an expected
 * list covers everything since the list was last cleared.
 */
#include <gtest/gtest.h>

#include "engine/window/GamepadKeys.h"

namespace bw::test {
namespace {

using Kind = InputEventKind;

InputEvent Down(Key k) {
    return InputEvent::OfKey(Kind::KeyDown, k);
}
InputEvent Up(Key k) {
    return InputEvent::OfKey(Kind::KeyUp, k);
}

// The size check ends this helper early on a mismatch, which keeps the loop from reading past the
// shorter list.
void ExpectEvents(const std::vector<InputEvent>& got, const std::vector<InputEvent>& expected) {
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].kind, expected[i].kind) << "event " << i;
        EXPECT_EQ(got[i].key, expected[i].key) << "event " << i;
    }
}

struct ButtonCase {
    const char* name;
    PadButton button;
    Key key;
};

class GamepadButtonMapping : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(GamepadButtonMapping, PressAndReleaseGiveTheKey) {
    GamepadKeys pads;
    std::vector<InputEvent> events;
    pads.Button(0, GetParam().button, true, events);
    pads.Button(0, GetParam().button, false, events);
    // Key::Unknown in the table stands for a button without a key: it must give no events at all,
    // not events with an unknown key.
    if (GetParam().key == Key::Unknown)
        EXPECT_TRUE(events.empty());
    else
        ExpectEvents(events, {Down(GetParam().key), Up(GetParam().key)});
}

// Several buttons may share a key: East, Start and Back all give Escape.
INSTANTIATE_TEST_SUITE_P(Table, GamepadButtonMapping,
                         ::testing::Values(ButtonCase{"A", PadButton::South, Key::Enter},
                                           ButtonCase{"B", PadButton::East, Key::Escape},
                                           ButtonCase{"X", PadButton::West, Key::Space},
                                           ButtonCase{"Y", PadButton::North, Key::Unknown},
                                           ButtonCase{"RightBumper", PadButton::RightShoulder, Key::Space},
                                           ButtonCase{"Start", PadButton::Start, Key::Escape},
                                           ButtonCase{"Back", PadButton::Back, Key::Escape},
                                           ButtonCase{"DpadUp", PadButton::Up, Key::UpArrow},
                                           ButtonCase{"DpadLeft", PadButton::Left, Key::LeftArrow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GamepadKeys, StickPressesPastHalfwayAndLetsGoWithSomeSlack) {
    GamepadKeys pads;
    std::vector<InputEvent> events;
    pads.Axis(0, PadAxis::LeftX, 0.4f, events);
    EXPECT_TRUE(events.empty()) << "below the press point";
    pads.Axis(0, PadAxis::LeftX, 0.6f, events);
    // Press and release have separate thresholds, so a stick wavering around halfway does not make
    // the key flicker.
    pads.Axis(0, PadAxis::LeftX, 0.4f, events);  // still above the release point
    ExpectEvents(events, {Down(Key::RightArrow)});
    pads.Axis(0, PadAxis::LeftX, -0.9f, events);  // straight over to the other side
    // One axis drives two opposite keys; the old one goes up before the new one goes down.
    ExpectEvents(events, {Down(Key::RightArrow), Up(Key::RightArrow), Down(Key::LeftArrow)});
    events.clear();
    pads.Axis(0, PadAxis::LeftY, -1, events);  // up on the stick is negative
    pads.Axis(0, PadAxis::RightTrigger, 1, events);
    pads.Axis(0, PadAxis::LeftTrigger, 0.7f, events);
    // Three controls but two presses: the right trigger shares the up arrow with the stick, which
    // already holds it.
    ExpectEvents(events, {Down(Key::UpArrow), Down(Key::DownArrow)});
}

TEST(GamepadKeys, AKeyHeldByTwoControlsGoesUpWithTheLast) {
    GamepadKeys pads;
    std::vector<InputEvent> events;
    pads.Button(0, PadButton::Up, true, events);
    pads.Axis(0, PadAxis::RightTrigger, 1, events);  // throttle: the same key as d-pad up
    pads.Button(1, PadButton::Up, true, events);     // a second pad
    pads.Button(0, PadButton::Up, false, events);
    // Two of the three holders have now let go; the second pad's d-pad still keeps the key down.
    pads.Axis(0, PadAxis::RightTrigger, 0, events);
    ExpectEvents(events, {Down(Key::UpArrow)});
    // Unplugging a pad releases what it held. It was the last holder, so the key goes up here.
    pads.Remove(1, events);
    ExpectEvents(events, {Down(Key::UpArrow), Up(Key::UpArrow)});
}

}  // namespace
}  // namespace bw::test
