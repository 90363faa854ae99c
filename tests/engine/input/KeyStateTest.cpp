// Key down / held / up over several frames, one scripted frame after another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace bw::test {
namespace {

// Checks how queued key events turn into down, held and up answers per frame. Each table row is a
// run of frames: the test queues a frame's presses and releases, calls BeginFrame once and
// compares the three queries for Space. The rows pin down that a key changes state at most once
// per frame, so an event that would undo a change waits for a later one. Separate tests cover
// other keys and values that name no key.
enum class Act { Press, Release };

// In the expected values a press frame already counts as held and a release frame no longer does,
// so down comes with held and up comes without it.
struct KeyFrame {
    std::vector<Act> acts;  // on Space, queued before the frame begins
    bool down, held, up;    // what the frame reports for Space
};

struct KeyCase {
    const char* name;
    std::vector<KeyFrame> frames;
};

class KeyStateTest : public ::testing::TestWithParam<KeyCase> {};

// One Input lives through the whole row, so a frame's answers build on the frames before it. In
// PressReleasePressInOneFrame all three events are queued before frame 1, which reports just the
// press; frame 2 gets nothing new and reports the release, and frame 3 reports the second press.
TEST_P(KeyStateTest, ReportsDownHeldUpEachFrame) {
    ScriptedInput script;
    Input input(script);
    const auto& frames = GetParam().frames;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f + 1));
        for (Act act : frames[f].acts) {
            if (act == Act::Press) {
                script.PressKey(Key::Space);
            } else {
                script.ReleaseKey(Key::Space);
            }
        }
        input.BeginFrame();
        EXPECT_EQ(input.KeyDown(Key::Space), frames[f].down);
        EXPECT_EQ(input.KeyHeld(Key::Space), frames[f].held);
        EXPECT_EQ(input.KeyUp(Key::Space), frames[f].up);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Frames, KeyStateTest, ::testing::Values(
    //                                        acts                          down   held   up
    KeyCase{"PressHoldRelease",              {{{Act::Press},                true,  true,  false},
                                              {{},                          false, true,  false},
                                              {{Act::Release},              false, false, true},
                                              {{},                          false, false, false}}},
    KeyCase{"PressAndReleaseWithinOneFrame", {{{Act::Press, Act::Release},  true,  true,  false},
                                              {{},                          false, false, true},
                                              {{},                          false, false, false}}},
    KeyCase{"PressReleasePressInOneFrame",   {{{Act::Press, Act::Release, Act::Press},
                                                                            true,  true,  false},
                                              {{},                          false, false, true},
                                              {{},                          true,  true,  false},
                                              {{},                          false, true,  false}}},
    KeyCase{"RepeatWhileHeldIsNoNewPress",   {{{Act::Press},                true,  true,  false},
                                              {{Act::Press},                false, true,  false},
                                              {{Act::Release},              false, false, true}}},
    KeyCase{"ReleaseWithoutPressIsIgnored",  {{{Act::Release},              false, false, false}}}),
    [](const auto& info) { return std::string{info.param.name}; });
// clang-format on

TEST(KeyStateQuery, OtherKeysLeaveAKeyAlone) {
    ScriptedInput script;
    Input input(script);
    script.PressKey(Key::LeftShift);
    script.PressKey(Key::W);
    // One call takes in both presses: events wait behind an earlier event of their own key, not
    // behind those of other keys.
    input.BeginFrame();
    EXPECT_TRUE(input.KeyDown(Key::W));
    EXPECT_TRUE(input.KeyHeld(Key::LeftShift));
    EXPECT_FALSE(input.KeyHeld(Key::Space));
    EXPECT_FALSE(input.KeyHeld(Key::RightShift));
}

TEST(KeyStateQuery, KeysThatAreNoKeysReadFalseAndBadOnesAreLogged) {
    // Captures from before the presses, so a line logged while the events are queued or taken in
    // would count too.
    LogCapture log;
    ScriptedInput script;
    Input input(script);
    script.PressKey(Key::Unknown);
    script.PressKey(Key::Count);
    input.BeginFrame();
    EXPECT_FALSE(input.KeyHeld(Key::Unknown));
    EXPECT_FALSE(input.KeyHeld(Key::Count));
    EXPECT_FALSE(input.KeyDown(static_cast<Key>(250)));
    // Key::Count is pressed and queried and 250 is queried, yet the whole test expects a single
    // line, so bad keys do not fill the log.
    EXPECT_EQ(log.Count("unknown key"), 1) << "an unmapped key is normal, an out-of-range one is not";
}

}  // namespace
}  // namespace bw::test
