// Typed text and the UI layer's pointer-over-element hook.
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

namespace bw::test {
namespace {

// Feeds scripted input into an Input and checks what it hands on: queued text shows up at the next
// BeginFrame and is gone one frame later, while the pointer-over-element question goes straight to
// a replaceable callback and needs no frame.
class InputTest : public ::testing::Test {
protected:
    ScriptedInput script;
    Input input{script};
};

TEST_F(InputTest, TypedTextIsThisFramesOnly) {
    script.TypeText("ab");
    script.TypeText("\xC3\xA9");  // é, as the backend composed it
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "ab\xC3\xA9");
    input.BeginFrame();
    EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputTest, PointerOverUiIsFalseWithoutProvider) {
    EXPECT_FALSE(input.IsPointerOverUi());
}

TEST_F(InputTest, PointerOverUiAsksTheInstalledProvider) {
    std::vector<int> askedIds;
    input.SetPointerOverUiProvider([&](int touchId) {
        askedIds.push_back(touchId);
        return touchId == 1;
    });
    EXPECT_FALSE(input.IsPointerOverUi());
    EXPECT_TRUE(input.IsPointerOverUi(1));
    // A call without an id reaches the provider as -1, so the callback's comparison with 1 fails
    // there.
    EXPECT_EQ(askedIds, (std::vector<int>{-1, 1}));

    input.SetPointerOverUiProvider(nullptr);
    EXPECT_FALSE(input.IsPointerOverUi(1));
}

}  // namespace
}  // namespace bw::test
