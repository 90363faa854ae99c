// Text inputs: focus by click, typing, backspace, length limit, submit, and what they show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiTextInput.h"

namespace bw::test {
namespace {

// Drives a text input with scripted taps, typed text and keys, and checks its text, focus,
// listeners and the two texts it controls. The fixture wires a field with a view and a hint and
// records what the listeners hear. The field spans 100 to 400 by 100 to 140, so the first point
// lies on it and the second far outside; tests that type first tap the field, since text goes
// nowhere without focus.
constexpr Vec2 kOnField{200, 120}, kElsewhere{900, 600};

class UiTextInputTest : public UiFixture {
protected:
    SceneObject& field = AddRect(AddCanvas("Canvas"), "Field", {100, 100, 300, 40});
    UiTextInput& textInput = field.Add<UiTextInput>();
    UiText& view = AddRect(field, "View", {0, 0, 300, 40}).Add<UiText>();
    UiText& hint = AddRect(field, "Hint", {0, 0, 300, 40}).Add<UiText>();
    std::vector<std::string> changes, submits;

    UiTextInputTest() {
        // Gives the field a graphic for taps to hit.
        field.Add<UiImage>();
        textInput.textView = &view;
        textInput.hint = &hint;
        textInput.changed.Attach([this](const std::string& t) { changes.push_back(t); });
        textInput.submitted.Attach([this](const std::string& t) { submits.push_back(t); });
    }

    void Type(const std::string& text) {
        script.TypeText(text);
        Frame();
    }
    // Press and release fall in separate frames, so the key is seen down and then up before the
    // next one.
    void Press(Key key) {
        script.PressKey(key);
        Frame();
        script.ReleaseKey(key);
        Frame();
    }
};

TEST_F(UiTextInputTest, TypingNeedsFocusByClickAndBackspaceRemovesWholeCharacters) {
    Type("ignored");
    EXPECT_EQ(textInput.Text(), "");
    Tap(kOnField);
    EXPECT_TRUE(textInput.IsFocused());

    Type("caf\xC3\xA9");  // café
    // The last character is two bytes; taking away only one would leave broken UTF-8 instead of
    // "caf".
    Press(Key::Backspace);
    Type("e!");
    EXPECT_EQ(textInput.Text(), "cafe!");
    // One call per frame of typing, not per character, and none for the text typed without focus.
    EXPECT_EQ(changes, (std::vector<std::string>{"caf\xC3\xA9", "caf", "cafe!"}));
}

TEST_F(UiTextInputTest, EnterSubmitsAndEndsTheEditing) {
    Tap(kOnField);
    Type("Ana");
    Press(Key::Enter);
    EXPECT_EQ(submits, (std::vector<std::string>{"Ana"}));
    EXPECT_FALSE(textInput.IsFocused());
    // Submitting keeps the text, but typing no longer reaches it.
    Type("x");
    EXPECT_EQ(textInput.Text(), "Ana");
}

TEST_F(UiTextInputTest, PressElsewhereEndsTheEditing) {
    Tap(kOnField);
    // The finger is not lifted: the press alone ends the editing.
    script.TouchDown(0, kElsewhere);
    Frame();
    EXPECT_FALSE(textInput.IsFocused());
}

TEST_F(UiTextInputTest, MaxLengthCountsCharacters) {
    textInput.maxLength = 4;
    Tap(kOnField);
    Type("\xC3\xA9\xC3\xA9\xC3\xA9");  // three two-byte characters
    // Three of the four characters are used, though they take six bytes, so "a" still fits and the
    // rest is dropped.
    Type("abc");
    // Split in two because a hex escape would take the following "a" as another digit.
    EXPECT_EQ(textInput.Text(),
              "\xC3\xA9\xC3\xA9\xC3\xA9"
              "a");
}

TEST_F(UiTextInputTest, ViewShowsTheTextAndTheHintOnlyWhileEmpty) {
    Frame();
    EXPECT_TRUE(hint.IsEnabled());
    // SetText updates the view and the hint at once, with no frame in between.
    textInput.SetText("Bo");
    EXPECT_EQ(view.text, "Bo");
    EXPECT_FALSE(hint.IsEnabled());
    textInput.SetText("");
    EXPECT_TRUE(hint.IsEnabled());
}

}  // namespace
}  // namespace bw::test
