#include "engine/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/BehaviourKind.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiRect.h"

namespace bw {
namespace {

// The layout asks every element for five kinds of behaviour each frame; most have none of most.
template <class T>
bool Holds(const SceneObject& object) {
    for (const auto& behaviour : object.Behaviours())
        if (IsKind<T>(*behaviour)) return true;
    return false;
}

}  // namespace

void UiLayout::Build(const std::vector<Handle<Canvas>>& canvases, Vec2 screenPixels) {
    layers_.clear();
    widgets_.clear();
    for (const Handle<Canvas>& handle : canvases) {
        Canvas* canvas = handle.Get();
        if (!canvas || !canvas->IsActiveAndEnabled()) continue;
        SceneObject& object = canvas->object();
        const SceneObject* above = object.Parent();
        if (above && above->GetInParent<Canvas>()) continue;  // laid out with its outer canvas
        const float scale = Canvas::ScaleFor(screenPixels, canvas->designResolution, canvas->followHeight);
        const UiPlacement screen{{0, 0, screenPixels.x, screenPixels.y}, {scale, scale}};
        Visit(object, screen, above ? CanvasGroup::StateAt(*above) : UiGroupState{}, 0, true, false);
    }
    std::stable_sort(layers_.begin(), layers_.end(),
                     [](const UiLayer& a, const UiLayer& b) { return a.drawOrder < b.drawOrder; });
}

// `insideWidget`: a widget sits on an ancestor within this canvas, so a press here reaches it.
void UiLayout::Visit(SceneObject& object, const UiPlacement& parent, UiGroupState groups, size_t layer,
                     bool isRoot, bool insideWidget) {
    if (!object.ActiveInHierarchy()) return;
    UiPlacement placement = parent;
    Canvas* canvas = Holds<Canvas>(object) ? object.Get<Canvas>() : nullptr;
    UiRect* rect = Holds<UiRect>(object) ? object.Get<UiRect>() : nullptr;
    if (!isRoot) {
        if (canvas && !canvas->IsActiveAndEnabled()) return;  // a switched-off inner canvas hides its branch
        const Vec3 scale = object.transform().LocalScale();
        if (rect) placement = rect->PlaceIn(parent, {scale.x, scale.y});
        // The transform's position moves the element (and its children) by canvas units, so
        // position tweens work on UI as scale tweens do.
        const Vec3 moved = object.transform().LocalPosition();
        placement.screenRect.x += moved.x * parent.unitsToPixels.x;
        placement.screenRect.y += moved.y * parent.unitsToPixels.y;
    }
    if (rect) rect->placement_ = placement;
    if (canvas) {
        canvas->placement_ = placement;
        layer = layers_.size();
        layers_.push_back({canvas, canvas->drawOrder, {}});
        insideWidget = false;  // presses do not leave their canvas
    }

    if (Holds<CanvasGroup>(object))
        for (const CanvasGroup* group : object.GetAll<CanvasGroup>()) groups = group->Apply(groups);
    for (const auto& behaviour : object.Behaviours())
        if (IsKind<UiPointerTarget>(*behaviour) && behaviour->IsActiveAndEnabled()) {
            widgets_.push_back({behaviour.get(), AsKind<UiPointerTarget>(*behaviour), groups.acceptsInput});
            insideWidget = true;
        }
    // A graphic of no widget only draws (a flash, an overlay, a decoration) unless it catches on its own.
    if (Holds<UiGraphic>(object))
        for (UiGraphic* graphic : object.GetAll<UiGraphic>())
            if (graphic->IsActiveAndEnabled())
                layers_[layer].elements.push_back(
                    {graphic,
                     {placement, groups.opacity},
                     groups.catchesPresses && (insideWidget || graphic->catchesPresses)});

    for (const auto& child : object.Children()) Visit(*child, placement, groups, layer, false, insideWidget);
}

UiGraphic* UiLayout::HitTest(Vec2 screenPosition) const {
    for (auto layer = layers_.rbegin(); layer != layers_.rend(); ++layer) {
        if (!layer->canvas) continue;
        for (auto e = layer->elements.rbegin(); e != layer->elements.rend(); ++e) {
            if (!e->hittable || !e->args.placement.screenRect.Contains(screenPosition)) continue;
            // A listener earlier this frame may have switched it off since the layout.
            if (UiGraphic* graphic = e->graphic.Get(); graphic && graphic->IsActiveAndEnabled())
                return graphic;
        }
    }
    return nullptr;
}

}  // namespace bw
