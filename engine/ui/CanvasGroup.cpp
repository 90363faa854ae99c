/*
 * Folds group settings from an object up through its parents; since opacities multiply and flags
 * combine with "and", the walk's direction does not matter: 0.5 inside 0.5 gives 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace bw {

UiGroupState CanvasGroup::Apply(UiGroupState outer) const {
    if (!IsActiveAndEnabled()) return outer;
    return {outer.opacity * std::clamp(opacity, 0.0f, 1.0f), outer.acceptsInput && acceptsInput,
            outer.catchesPresses && catchesPresses};
}

UiGroupState CanvasGroup::StateAt(const SceneObject& object) {
    UiGroupState state;
    for (const SceneObject* o = &object; o; o = o->Parent())
        for (const CanvasGroup* group : o->GetAll<CanvasGroup>()) state = group->Apply(state);
    return state;
}

}  // namespace bw
