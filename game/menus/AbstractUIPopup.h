#pragma once
// The base of every popup: its own type, an optional back button that closes it, and an optional
// canvas that takes a higher sort order at every showing, so the popup shown last sorts on top.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "game/menus/UIPanelType.h"

namespace bw::game {

class AbstractUIPopup : public Behaviour {
public:
    static constexpr int kFirstShowOrder = 15;
    /// The last sort order handed out, shared by all popups; the menu start sets it to one below the first.
    static inline int showOrder = kFirstShowOrder;

    Handle<UiButton> backButton;  // may be absent
    UIPopupsType popupId = UIPopupsType::Settings;
    Handle<Canvas> canvas;  // may be absent: the popup then draws in its parent's canvas

    template <class T>
    static void DescribePopup(FieldTable<T>& t) {
        t.template Field<Handle<UiButton>>("backButton", &T::backButton);
        t.template Field<UIPopupsType>("popupId", &T::popupId);
        t.template Field<Handle<Canvas>>("canvas", &T::canvas);
    }

    /// Click sound, then the popup closes.
    virtual void Hide();
    /// Takes the next sort order (when it has a canvas) and opens the popup.
    virtual void Show();

protected:
    void OnCreated() final { SetUpPopup(); }
    /// Runs once, when the popup first becomes active: the back button closes it.
    virtual void SetUpPopup();
};

}  // namespace bw::game
