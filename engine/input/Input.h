#pragma once
// The input state the game reads during a frame: touches with phases, keys, typed text, the
// pointer, and whether the pointer is over a UI element.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/InputSource.h"
#include "engine/input/KeyTracker.h"
#include "engine/input/TouchTracker.h"

namespace bw {

class Input final : public EngineSystem {
public:
    /// Answers whether the pointer (touchId -1) or the given finger is over a UI element.
    using PointerOverUiProvider = std::function<bool(int touchId)>;

    /// The source must outlive this object.
    explicit Input(InputSource& source) : source_(source) {}

    /// Pulls the source's events and works out this frame's state. Once per frame, before anything
    /// reads input. A finger or key changes at most once a frame; its later events wait a frame.
    void BeginFrame();
    void BeginFrame(const Clock&) override { BeginFrame(); }

    /// Fingers down this frame, plus those that ended or were canceled this frame, in the order
    /// they began.
    int TouchCount() const { return touches_.Count(); }
    /// An index out of range logs an error and gives an empty touch (id -1, Canceled).
    Touch GetTouch(int index) const;
    /// The finger with this id, or null when it is not among this frame's touches.
    const Touch* FindTouch(int touchId) const { return touches_.Find(touchId); }

    bool KeyDown(Key key) const { return keys_.WentDown(key); }  // went down this frame
    bool KeyHeld(Key key) const { return keys_.Held(key); }      // down now, including the frame it went down
    bool KeyUp(Key key) const { return keys_.WentUp(key); }      // released this frame

    /// UTF-8 text typed this frame, in order.
    const std::string& TypedText() const { return typedText_; }
    /// Pixels, bottom-left origin: where the mouse or the latest finger event was.
    Vec2 PointerPosition() const { return pointerPosition_; }

    /// Installed by the UI layer; an empty provider removes it.
    void SetPointerOverUiProvider(PointerOverUiProvider provider) { pointerOverUi_ = std::move(provider); }
    /// -1 asks about the pointer position. False while no provider is installed.
    bool IsPointerOverUi(int touchId = -1) const { return pointerOverUi_ && pointerOverUi_(touchId); }

private:
    bool Deliver(const InputEvent& event);
    bool MustWait(const InputEvent& event) const;

    InputSource& source_;
    TouchTracker touches_;
    KeyTracker keys_;
    std::string typedText_;
    Vec2 pointerPosition_;
    std::vector<InputEvent> waiting_;      // events held back for the next frame, oldest first
    std::vector<InputEvent> frameEvents_;  // reused each frame
    PointerOverUiProvider pointerOverUi_;
};

}  // namespace bw
