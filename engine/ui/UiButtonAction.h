#pragma once
// Binds a button's click, in a document, to a registered method of another behaviour: the button on
// this object (or `button`) runs `method` of `target` on every click. A method the target's type
// does not register is logged when the binding starts, and the click then does nothing.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"

namespace bw {

class UiButton;

class UiButtonAction final : public Behaviour {
public:
    Handle<UiButton> button;   // empty: the button on this object
    Handle<Behaviour> target;  // whose method a click runs
    std::string method;        // a name the target's type registers in its Describe

    static void Describe(FieldTable<UiButtonAction>& t);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void Run();
    unsigned long listener_ = 0;
};

}  // namespace bw
