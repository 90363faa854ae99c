#pragma once
// Settings for a whole branch of a UI tree: its opacity multiplies every image and text below it,
// and it can make the branch ignore presses or let them fall through to what lies underneath.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/tween/OpacityTarget.h"

namespace bw {

/// What the groups over an element amount to, combined from the top of the tree down.
struct UiGroupState {
    float opacity = 1;           // product of the groups' opacities
    bool acceptsInput = true;    // false when any group is not: widgets below ignore presses
    bool catchesPresses = true;  // false when any group is not: presses pass through the branch
};

class CanvasGroup final : public Behaviour, public OpacityTarget {
public:
    float opacity = 1;           // 0 transparent .. 1 opaque, for the whole branch
    bool acceptsInput = true;    // widgets below respond to presses
    bool catchesPresses = true;  // the branch's images and texts can be hit at all

    static void Describe(FieldTable<CanvasGroup>& t) {
        t.Field("opacity", &CanvasGroup::opacity);
        t.Field("acceptsInput", &CanvasGroup::acceptsInput);
        t.Field("catchesPresses", &CanvasGroup::catchesPresses);
    }

    float Opacity() const override { return opacity; }
    void SetOpacity(float value) override { opacity = value; }

    /// `outer` with this group's settings added, or unchanged while this group is disabled.
    UiGroupState Apply(UiGroupState outer) const;
    /// The combined groups of `object` and all its ancestors.
    static UiGroupState StateAt(const SceneObject& object);
};

}  // namespace bw
