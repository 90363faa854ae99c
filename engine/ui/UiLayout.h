#pragma once
// One frame's layout of every canvas: the rectangles of all UI elements, the graphics of each
// canvas in draw order, and the widgets found on the way. Hit tests read it from the top down.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace bw {

class Canvas;
class SceneObject;
class UiPointerTarget;

struct UiElement {
    Handle<UiGraphic> graphic;
    UiDrawArgs args;
    bool hittable =
        true;  // it belongs to a widget or catches presses itself, and no group above lets them through
};

/// One canvas's graphics in draw order (parents before children, siblings in order).
struct UiLayer {
    Handle<Canvas> canvas;
    int drawOrder = 0;
    std::vector<UiElement> elements;
};

struct UiWidgetEntry {
    Handle<Behaviour> owner;
    UiPointerTarget* widget = nullptr;  // the same behaviour, as a widget
    bool groupsAcceptInput = true;
};

class UiLayout {
public:
    /// Lays out the active canvases of `canvases` for a screen of `screenPixels`. A canvas inside
    /// another is laid out as part of the outer one but draws as a layer of its own.
    void Build(const std::vector<Handle<Canvas>>& canvases, Vec2 screenPixels);

    /// Bottom to top: by draw order, ties in the order the canvases were found.
    const std::vector<UiLayer>& Layers() const { return layers_; }
    const std::vector<UiWidgetEntry>& Widgets() const { return widgets_; }

    /// The topmost graphic under `screenPosition` that can be hit, or null.
    UiGraphic* HitTest(Vec2 screenPosition) const;

private:
    void Visit(SceneObject& object, const UiPlacement& parent, UiGroupState groups, size_t layer, bool isRoot,
               bool insideWidget);

    std::vector<UiLayer> layers_;
    std::vector<UiWidgetEntry> widgets_;
};

}  // namespace bw
