/*
 * Runs the UI's share of a frame: Render refreshes the input and renderer connections, lays out
 * the canvases if needed, routes touches, then fills the overlay. The layout is cached behind a
 * stale flag, so queries between frames reuse it or build it on demand. Labels collect in a list
 * of their own until Draw appends them after the canvases.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextQuads.h"
#include "engine/ui/UiPointerTarget.h"
#include "engine/ui/UiTextInput.h"

namespace bw {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
    ConnectInput();
}

UiSystem& UiSystem::Of(Engine& engine) {
    if (auto* system = engine.GetSystem<UiSystem>()) return *system;
    return engine.AddSystem(std::make_unique<UiSystem>(engine));
}

void UiSystem::AddCanvas(Canvas& canvas) {
    canvases_.emplace_back(&canvas);
}

void UiSystem::RemoveCanvas(Canvas& canvas) {
    // Handles whose canvas is already gone are swept out in the same pass.
    std::erase_if(canvases_, [&](const Handle<Canvas>& c) { return !c || c.Get() == &canvas; });
}

UiTextInput* UiSystem::FocusedInput() const {
    return focused_.Get();
}

void UiSystem::Focus(UiTextInput* input) {
    focused_ = input;
}

void UiSystem::ConnectInput() {
    Input* found = engine_.GetSystem<Input>();
    // Render calls this every frame, so an Input added or replaced later is picked up, while an
    // unchanged one keeps its provider.
    if (found == input_) return;
    input_ = found;
    if (input_)
        input_->SetPointerOverUiProvider([this, alive = life_.Watch()](int touchId) {
            // The expiry test must come first: once this system is destroyed, the captured this
            // may not be touched.
            return !alive.expired() && IsPointerOverUi(touchId);
        });
}

bool UiSystem::IsPointerOverUi(int touchId) const {
    if (!input_) return false;
    if (touchId < 0) return HitTest(input_->PointerPosition()) != nullptr;
    const Touch* touch = input_->FindTouch(touchId);
    return touch && HitTest(touch->position) != nullptr;
}

std::shared_ptr<Font> UiSystem::DefaultFont() {
    // The missing flag stops a failed load from being retried and logged on every call.
    if (!defaultFont_ && !defaultFontMissing_) {
        std::string error;
        defaultFont_ = engine_.assets().Load<Font>(kDefaultFontPath, &error);
        defaultFontMissing_ = !defaultFont_;
        if (defaultFontMissing_) Log::Error("UI: no default font, texts without a font stay blank: " + error);
    }
    return defaultFont_;
}

void UiSystem::DrawLabel(std::string_view text, Vec2 topLeft, float sizePixels, Color color, float scale) {
    // The scale multiplies positions and size alike: size 20 at scale 2 under a (1, 1) matrix
    // wants 40 pixels.
    const Vec2 matrix = labelMatrix_ * scale;
    const float wantedPixels = sizePixels * matrix.y;
    if (!draws_ || text.empty() || wantedPixels <= 0 || matrix.x <= 0) return;
    const std::shared_ptr<Font> font = DefaultFont();
    if (!font) return;
    const GlyphAtlas& atlas = font->AtlasFor(int(std::lround(wantedPixels)));
    TextBox box;  // an empty box at the top-left corner: the lines hang down from it
    box.wrap = false;
    // Makes up for rounding to a whole atlas size: 20.4 wanted pixels from a 20-pixel atlas give k
    // = 1.02. Glyph widths are further stretched by matrix.x / matrix.y, since k follows the
    // height.
    const float k = wantedPixels / float(atlas.PixelSize());
    AddGlyphQuads(LayoutText(atlas, text, box), atlas, {topLeft.x * matrix.x, topLeft.y * matrix.y},
                  {k * matrix.x / matrix.y, k}, color, labels_);
}

void UiSystem::BeginFrame(const Clock&) {
    labelMatrix_ = {1, 1};
    if (overlay_ == &ownOverlay_) ownOverlay_.Clear();
}

void UiSystem::Render(const Clock&) {
    ConnectInput();
    FollowRenderer();
    // Set before the layout decision, so when LayOut is skipped the next LatestLayout call still
    // rebuilds.
    layoutStale_ = true;  // this frame's behaviours may have changed the tree
    if (draws_ || HasPressesToRoute()) LayOut();
    RouteInput();
    Draw();
}

bool UiSystem::HasPressesToRoute() const {
    if (!input_) return false;
    // A finger that merely rests does not call for a layout in an undrawn run.
    for (int i = 0; i < input_->TouchCount(); ++i)
        if (input_->GetTouch(i).phase != TouchPhase::Stationary) return true;
    return false;
}

void UiSystem::LayOut() const {
    // Const because queries reach it through LatestLayout; the layout and its flag are mutable for
    // that.
    layout_.Build(canvases_, screenPixels_);
    layoutStale_ = false;
}

const UiLayout& UiSystem::LatestLayout() const {
    if (layoutStale_) LayOut();
    return layout_;
}

void UiSystem::FollowRenderer() {
    // With a renderer the UI lays out for its screen and fills its overlay, so a resized window needs no
    // wiring.
    if (Renderer* renderer = Renderer::Of(engine_)) {
        screenPixels_ = renderer->ScreenSizePixels();
        overlay_ = &renderer->Overlay();
    }
}

void UiSystem::RouteInput() {
    if (!input_) return;
    const bool delivered = router_.Route(*input_, layout_, [this](Behaviour* widget) {
        // Runs before the typing is handed out below, so a field that loses focus to a press gets
        // none of this frame's text.
        if (focused_ && widget != focused_.Get()) Focus(nullptr);  // a press anywhere else ends the editing
    });
    // Listeners may have opened or moved things: a picture shows them this frame, else the next
    // look at the layout lays them out.
    if (delivered && draws_) LayOut();
    if (delivered && !draws_) layoutStale_ = true;

    UiTextInput* focused = focused_.Get();
    if (!focused) return;
    // Checked every frame, so a field disabled or closed to input while focused gives up the
    // focus.
    if (focused->IsActiveAndEnabled() && focused->acceptsInput)
        focused->TakeTyping(*input_);
    else
        Focus(nullptr);
}

void UiSystem::Draw() {
    if (!draws_) return;  // a widget's state shows only in its tint, and nobody sees it
    // Widget states go first because they can change the tints that AddQuads then reads.
    for (const UiWidgetEntry& entry : layout_.Widgets())
        if (entry.owner) entry.widget->ShowState(entry.groupsAcceptInput);
    OverlayList& overlay = *overlay_;
    for (const UiLayer& layer : layout_.Layers())
        for (const UiElement& element : layer.elements)
            if (const UiGraphic* graphic = element.graphic.Get()) graphic->AddQuads(element.args, overlay);
    for (const OverlayQuad& quad : labels_.Quads()) overlay.Add(quad);
    // Labels last one frame; callers draw them again each time.
    labels_.Clear();
}

}  // namespace bw
