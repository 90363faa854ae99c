/*
 * Holds the text of a one-line field and edits it at its end. Typing, Backspace and outside calls
 * all go through SetText, which limits the length, updates the views and tells listeners.
 */
#include "engine/ui/UiTextInput.h"

#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Utf8.h"

namespace bw {

namespace {

/// Typed text without control characters: this is a one-line field and Enter arrives as a key.
std::string Printable(std::string_view typed) {
    std::string kept;
    for (char c : typed)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) kept += c;
    return kept;
}

}  // namespace

void UiTextInput::SetText(std::string text) {
    if (maxLength > 0) text = std::string(FirstCodePoints(text, size_t(maxLength)));
    // Compared before the move below empties the argument.
    const bool differs = text != text_;
    text_ = std::move(text);
    ShowText();
    if (differs) changed.Raise(text_);
}

bool UiTextInput::IsFocused() const {
    return UiSystem::Of(engine()).FocusedInput() == this;
}

void UiTextInput::TakeTyping(const Input& input) {
    if (const std::string typed = Printable(input.TypedText()); !typed.empty()) SetText(text_ + typed);
    if (input.KeyDown(Key::Backspace) && !text_.empty()) {
        std::string shorter = text_;
        PopLastCodePoint(shorter);
        SetText(std::move(shorter));
    }
    if (input.KeyDown(Key::Enter)) {
        // Focus is released before submitted is raised, so a listener can focus another field and
        // have it stick.
        UiSystem::Of(engine()).Focus(nullptr);
        submitted.Raise(text_);
    }
}

void UiTextInput::PointerUp(const UiPointer&, bool releasedOver) {
    if (releasedOver && acceptsInput) UiSystem::Of(engine()).Focus(this);
}

void UiTextInput::ShowText() {
    if (UiText* view = textView.Get()) view->text = text_;
    if (UiText* shownHint = hint.Get()) shownHint->SetEnabled(text_.empty());
}

}  // namespace bw
