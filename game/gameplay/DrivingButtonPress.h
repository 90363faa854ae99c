#pragma once
// Ties an on-screen button of the driving screen to one input of the driving buttons: held while a
// finger holds the button.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/vehicle/DrivingButton.h"
#include "engine/vehicle/DrivingButtons.h"

namespace bw::game {

class DrivingButtonPress final : public Behaviour {
public:
    Handle<DrivingButtons> buttons;
    DrivingButton button = DrivingButton::Gas;

    static void Describe(FieldTable<DrivingButtonPress>& t) {
        t.Field("buttons", &DrivingButtonPress::buttons);
        t.Field("button", &DrivingButtonPress::button);
    }

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Press() { Hold(true); }
    void Release() { Hold(false); }
    void Hold(bool held);
};

}  // namespace bw::game
