#pragma once
// The UI layer of the engine. Each frame, after the behaviours have run, it lays out every active
// canvas for the screen size, hands this frame's touches to the widgets under them, lets the focused
// text input take the typing, and fills the overlay list with the canvases' quads in draw order,
// then this frame's labels. It also tells Input whether a finger or the pointer is over the UI.
// Undrawn (a headless run), it lays out only when something needs the rectangles: a press to
// route, a hit test, or a rectangle asked for; most frames of such a run need none.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Color.h"
#include "engine/render/OverlayList.h"
#include "engine/ui/Font.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/UiLayout.h"

namespace bw {

class Canvas;
class Engine;
class Input;
class UiGraphic;
class UiTextInput;

class UiSystem final : public EngineSystem {
public:
    static constexpr const char* kDefaultFontPath = "fonts/DejaVuSans.ttf";

    explicit UiSystem(Engine& engine);

    /// The UI system of `engine`, added on first use. Systems run in the order added and the UI
    /// fills the overlay in Render, so add it before the renderer for its quads to show that frame.
    static UiSystem& Of(Engine& engine);

    /// The screen's size in pixels: the renderer's when there is one, else as set (1280x800 at first).
    void SetScreenSize(Vec2 pixels) { screenPixels_ = pixels; }
    Vec2 ScreenSize() const { return screenPixels_; }

    /// The list the UI fills: the renderer's once set with SetOverlay, else one of its own that
    /// it clears at the start of every frame (headless runs read it after the frame).
    OverlayList& Overlay() { return *overlay_; }
    /// Points the UI at the renderer's list, which the renderer clears after drawing; null goes
    /// back to the UI's own list.
    void SetOverlay(OverlayList* rendererList) { overlay_ = rendererList ? rendererList : &ownOverlay_; }

    /// Off, the interface is still laid out and takes presses, but fills no overlay: for runs that
    /// never show a picture (headless without screenshots), where glyphs would be made for nothing.
    void SetDrawing(bool draws) { draws_ = draws; }

    /// Draws `text` this frame over every canvas, in the default font, from `topLeft` in window
    /// pixels (origin bottom-left) at an em size of `sizePixels`; `scale` multiplies both, as when
    /// labels laid out for one resolution are drawn at another.
    void DrawLabel(std::string_view text, Vec2 topLeft, float sizePixels, Color color, float scale = 1);
    /// A scale applied to this frame's later labels, per axis (positions and glyph widths by x,
    /// heights by y), so a label layout made for one screen size fills another. Back to (1, 1) at
    /// the start of every frame.
    void SetLabelMatrix(Vec2 scale) { labelMatrix_ = scale; }
    Vec2 LabelMatrix() const { return labelMatrix_; }

    /// The topmost graphic that a press at `screenPosition` would hit, in this frame's layout.
    UiGraphic* HitTest(Vec2 screenPosition) const { return LatestLayout().HitTest(screenPosition); }
    /// The layout of the last frame, made now if that frame had no need of it.
    const UiLayout& LatestLayout() const;
    /// Whether the finger (or, for -1, the pointer) is over a graphic that takes presses.
    bool IsPointerOverUi(int touchId) const;
    int HeldFingerCount() const { return router_.HeldFingerCount(); }

    UiTextInput* FocusedInput() const;
    /// Gives the typing to `input` (null: to nobody).
    void Focus(UiTextInput* input);

    /// fonts/DejaVuSans.ttf from the assets, loaded on first use; null (logged once) when missing.
    std::shared_ptr<Font> DefaultFont();

    void BeginFrame(const Clock&) override;
    void Render(const Clock&) override;

private:
    friend class Canvas;
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);

    void ConnectInput();
    void FollowRenderer();
    void RouteInput();
    bool HasPressesToRoute() const;
    void LayOut() const;
    void Draw();

    Engine& engine_;
    Vec2 screenPixels_{1280, 800};
    std::vector<Handle<Canvas>> canvases_;  // active ones, in the order they became active
    mutable UiLayout layout_;
    mutable bool layoutStale_ = true;  // the tree may have changed since layout_ was made
    PointerRouter router_;
    Handle<UiTextInput> focused_;
    Input* input_ = nullptr;
    OverlayList ownOverlay_;
    OverlayList* overlay_ = &ownOverlay_;
    bool draws_ = true;
    OverlayList labels_;  // this frame's labels, drawn after the canvases
    Vec2 labelMatrix_{1, 1};
    std::shared_ptr<Font> defaultFont_;
    bool defaultFontMissing_ = false;
    LifeToken life_;  // lets Input's provider outlive this system harmlessly
};

}  // namespace bw
