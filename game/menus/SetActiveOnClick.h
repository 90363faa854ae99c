#pragma once
// Shows or hides an object when the button on the same object is clicked: the close button of a
// small popup that is not one of the navigator's (the mode lock popups), or a button opening one.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace bw::game {

class SetActiveOnClick final : public Behaviour {
public:
    Handle<SceneObject> target;
    bool active = false;  // what the click makes of the target

    static void Describe(FieldTable<SetActiveOnClick>& t) {
        t.Field("target", &SetActiveOnClick::target);
        t.Field("active", &SetActiveOnClick::active);
    }

protected:
    void OnCreated() override;
};

}  // namespace bw::game
