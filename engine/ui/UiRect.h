#pragma once
// The rectangle of a UI element, anchored in its parent's rectangle. Anchors are fractions of the
// parent (0..1 from its bottom-left corner); with both anchors on one point the element has a fixed
// size, with anchors apart it stretches with the parent. Offsets and sizes are canvas units.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/ui/UiPlacement.h"

namespace bw {

class UiRect final : public Behaviour {
public:
    Vec2 anchorBottomLeft{0.5f, 0.5f};  // where the rect's bottom-left corner hangs in the parent, 0..1
    Vec2 anchorTopRight{0.5f, 0.5f};    // where its top-right corner hangs, 0..1
    Vec2 pivot{0.5f, 0.5f};  // the rect's own point (0..1) that `offset` places and scaling keeps still
    Vec2 offset;             // canvas units from the anchors' point under the pivot to the pivot
    Vec2 size{100, 100};     // canvas units added to the anchors' span: the size itself when they meet

    static void Describe(FieldTable<UiRect>& t) {
        t.Field("anchorBottomLeft", &UiRect::anchorBottomLeft);
        t.Field("anchorTopRight", &UiRect::anchorTopRight);
        t.Field("pivot", &UiRect::pivot);
        t.Field("offset", &UiRect::offset);
        t.Field("size", &UiRect::size);
    }

    /// Anchors both corners at one point of the parent (a fixed-size element).
    void AnchorAt(Vec2 point) { anchorBottomLeft = anchorTopRight = point; }
    /// Anchors to the parent's whole rectangle (the element stretches with it).
    void Stretch() {
        anchorBottomLeft = {0, 0};
        anchorTopRight = {1, 1};
    }

    /// This rect placed inside `parent`, then scaled about its pivot by `ownScale` (the transform's
    /// local scale); what the children of this rect are placed in.
    UiPlacement PlaceIn(const UiPlacement& parent, Vec2 ownScale) const;

    /// The rectangle the layout gave it this frame, in window pixels.
    Rect ScreenRect() const;

    /// The layout rectangle of any object in a UI tree: its UiRect's, its canvas's, or (for an
    /// object with neither) its parent's. Empty outside a canvas or before the first layout.
    static Rect ScreenRectOf(const SceneObject& object);

private:
    friend class UiLayout;
    UiPlacement placement_;
};

}  // namespace bw
