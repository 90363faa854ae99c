#pragma once
// An input source driven by code: tests and autoplay queue events, the next frame receives them.
#include <string_view>
#include <vector>

#include "engine/input/InputSource.h"

namespace bw {

class ScriptedInput final : public InputSource {
public:
    void PressKey(Key key);
    void ReleaseKey(Key key);
    void TypeText(std::string_view utf8);
    /// Positions in pixels, bottom-left origin (see Touch).
    void TouchDown(int touchId, Vec2 position);
    void TouchMove(int touchId, Vec2 position);
    void TouchUp(int touchId, Vec2 position);
    void TouchCancel(int touchId);
    void HoverPointer(Vec2 position);

    void PollEvents(std::vector<InputEvent>& events) override;

private:
    std::vector<InputEvent> queued_;
};

}  // namespace bw
