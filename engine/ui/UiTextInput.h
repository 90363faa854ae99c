#pragma once
// A one-line text field: a click focuses it, typed text goes into it while focused, Backspace
// removes the last character, Enter submits and ends the editing. Pressing anywhere else ends it too.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/Notification.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiText.h"

namespace bw {

class Input;

class UiTextInput final : public Behaviour, public UiPointerTarget {
public:
    int maxLength = 0;  // characters (code points); 0: no limit
    bool acceptsInput = true;
    Handle<UiText> textView;  // shows the text; empty: none
    Handle<UiText> hint;      // shown instead while the text is empty; empty: none

    /// Raised with the text after every change, typed or set.
    Notification<const std::string&> changed;
    /// Raised with the text when Enter is pressed while focused.
    Notification<const std::string&> submitted;

    static void Describe(FieldTable<UiTextInput>& t) {
        t.Field("text", &UiTextInput::text_);
        t.Field("maxLength", &UiTextInput::maxLength);
        t.Field("acceptsInput", &UiTextInput::acceptsInput);
        t.Field("textView", &UiTextInput::textView);
        t.Field("hint", &UiTextInput::hint);
    }

    const std::string& Text() const { return text_; }
    /// Cuts the text to maxLength, shows it, and raises `changed` when it differs.
    void SetText(std::string text);
    bool IsFocused() const;

    /// This frame's typing, while focused: typed text, then Backspace, then Enter.
    void TakeTyping(const Input& input);

    bool AcceptsPointer() const override { return acceptsInput; }
    void PointerDown(const UiPointer&) override {}
    void PointerUp(const UiPointer& pointer, bool releasedOver) override;

protected:
    void OnCreated() override { SetText(text_); }

private:
    void ShowText();

    std::string text_;  // UTF-8
};

}  // namespace bw
