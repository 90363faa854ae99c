#pragma once
// The message popup: a title, a line of text and a continue button that closes it. Callers write
// the text and may add their own step to the continue button.
#include <string>

#include "engine/ui/UiText.h"
#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class CongratesMessagePanel final : public AbstractUIPopup {
public:
    Handle<UiText> messageTxt;
    Handle<UiButton> continueButton;
    Handle<UiText> titleText;
    Handle<UiText> cancelButtonText;

    static void Describe(FieldTable<CongratesMessagePanel>& t) {
        DescribePopup(t);
        t.Field("messageTxt", &CongratesMessagePanel::messageTxt);
        t.Field("continueButton", &CongratesMessagePanel::continueButton);
        t.Field("titleText", &CongratesMessagePanel::titleText);
        t.Field("cancelButtonText", &CongratesMessagePanel::cancelButtonText);
    }

    using AbstractUIPopup::Show;
    /// Writes the message and opens the popup.
    void Show(const std::string& message);
    /// The continue button: in the menu scene the banner comes back; then the popup closes.
    void HideThisObject();

protected:
    void SetUpPopup() override;
    void OnActivated() override;
};

}  // namespace bw::game
