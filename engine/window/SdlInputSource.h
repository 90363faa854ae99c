#pragma once
// The window's input devices through SDL, as an InputSource:
//   - the mouse is one finger (id 0): left button down, drag, up; moving without a button hovers;
//   - touch screens give real fingers (ids 1, 2, ... while each is down), several at once;
//   - keys by position (see SdlKeys), typed text as composed by the system;
//   - game controllers through SDL's controller mapping, as keys (see GamepadKeys);
//   - losing focus cancels held fingers and lets go of held keys; closing the window quits.
// Positions are window pixels with the origin bottom-left, on a high-DPI window too.
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/input/InputSource.h"
#include "engine/render/PixelSize.h"
#include "engine/window/GamepadKeys.h"

union SDL_Event;

namespace bw {

struct SdlFunctions;
class Window;

class SdlInputSource final : public InputSource {
public:
    /// `window` (may be null) gets its own events first and gives the pixel sizes; without one the
    /// screen is taken as `screenWithoutWindow`. `onQuit` runs when the window is closed.
    SdlInputSource(Window* window, std::function<void()> onQuit, PixelSize screenWithoutWindow = {1280, 720});
    ~SdlInputSource() override;
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    void PollEvents(std::vector<InputEvent>& events) override;
    /// Turns one SDL event into ours (PollEvents does this for each event it pulls).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& events);

private:
    Vec2 FromWindowPoint(int x, int y) const;
    Vec2 FromTouchFraction(float x, float y) const;
    int FingerIdFor(std::int64_t sdlFinger);
    void LoseFocus(std::vector<InputEvent>& events);
    void OpenController(int deviceIndex);
    void CloseController(int instanceId, std::vector<InputEvent>& events);

    const SdlFunctions* sdl_ = nullptr;  // null when SDL cannot be loaded: no events then
    Window* window_;
    std::function<void()> onQuit_;
    PixelSize screenWithoutWindow_;
    bool controllersReady_ = false;
    bool mouseDown_ = false;
    std::map<std::int64_t, int> fingers_;  // SDL finger → our touch id, while down
    std::set<Key> heldKeys_;               // keyboard keys down now
    std::map<int, void*> controllers_;     // SDL joystick instance id → SDL_GameController
    GamepadKeys pads_;
};

}  // namespace bw
