#pragma once
// The message popup: a title, a line of text and a continue button that closes it. Callers write
// the text and may add their own step to the continue button.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace bw::game {

class CongratesMessagePanel final : public Behaviour {
public:
    Handle<UiText> messageTxt;
    Handle<UiButton> continueButton;
    Handle<UiText> titleText;
    Handle<UiText> cancelButtonText;

    static void Describe(FieldTable<CongratesMessagePanel>& t) {
        t.Field("messageTxt", &CongratesMessagePanel::messageTxt);
        t.Field("continueButton", &CongratesMessagePanel::continueButton);
        t.Field("titleText", &CongratesMessagePanel::titleText);
        t.Field("cancelButtonText", &CongratesMessagePanel::cancelButtonText);
    }

    /// Writes the message and opens the popup.
    void Show(const std::string& message);
    void HideThisObject();

protected:
    void OnCreated() override;
};

}  // namespace bw::game
