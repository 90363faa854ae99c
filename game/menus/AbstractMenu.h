#pragma once
// The base of every full-screen panel of the menu scene: its own type, the panel its next button
// opens, and the wiring of its back and next buttons, set up when the panel first becomes active.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/UiButton.h"
#include "game/menus/UIPanelType.h"

namespace bw::game {

class AbstractMenu : public Behaviour {
public:
    Handle<UiButton> backButton;
    Handle<UiButton> nextButton;
    UIPanelType panelID = UIPanelType::Mainmenu;
    UIPanelType nextScreenId = UIPanelType::Mainmenu;  // the panel NextScreen opens

    /// The base fields, for the Describe of every concrete panel.
    template <class T>
    static void DescribeMenu(FieldTable<T>& t) {
        t.template Field<Handle<UiButton>>("backButton", &T::backButton);
        t.template Field<Handle<UiButton>>("nextButton", &T::nextButton);
        t.template Field<UIPanelType>("panelID", &T::panelID);
        t.template Field<UIPanelType>("nextScreenId", &T::nextScreenId);
    }

    /// Click sound, then one step back through the navigator.
    virtual void BackFromThisPanel();
    /// Opens the panel named by nextScreenId, possibly behind an interstitial.
    virtual void NextScreen();
    virtual void NextScreenSound();
    void Show(bool _show);

protected:
    void OnCreated() final { SetUpPanel(); }
    /// Runs once, when the panel first becomes active: back, then next and its sound. Panels that
    /// replace it call this one first unless they mean to replace the wiring too.
    virtual void SetUpPanel();
};

}  // namespace bw::game
