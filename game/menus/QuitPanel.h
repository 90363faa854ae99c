#pragma once
// The exit confirmation: "no" puts the banners back and closes it; "yes" quits the program. Every
// saved value is already committed by its setter, and the runner closes the store on the way out.
#include "game/menus/AbstractUIPopup.h"

namespace bw::game {

class QuitPanel final : public AbstractUIPopup {
public:
    Handle<UiButton> yesButton;

    static void Describe(FieldTable<QuitPanel>& t) {
        DescribePopup(t);
        t.Field("yesButton", &QuitPanel::yesButton);
    }

    void Hide() override;
    void OnYesQuit();
    void KestrelLink();
    void SkyrunLink();

protected:
    void SetUpPopup() override;
    void OnActivated() override;
};

}  // namespace bw::game
