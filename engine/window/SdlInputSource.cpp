/*
 * Drains SDL's event queue into the engine's input events. PollEvents offers each event to the
 * window first and passes what it does not take to Translate, which handles pointers, keys and
 * text itself and hands pad input to pads_. The members remember what is down (mouseDown_,
 * fingers_, heldKeys_), so that repeats are dropped and LoseFocus can end whatever is still held.
 * Controllers are opened and closed as SDL announces them, and the destructor closes the rest.
 * Without SDL, polling yields nothing.
 */
#include "engine/window/SdlInputSource.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/window/SdlFunctions.h"
#include "engine/window/SdlKeys.h"
#include "engine/window/Window.h"

namespace bw {
namespace {

using Kind = InputEventKind;
constexpr int kMouseFinger = 0;

// SDL names the face buttons after the Xbox layout, so A is the bottom one. Buttons without a
// counterpart, such as the stick clicks, give nullopt and are ignored.
std::optional<PadButton> PadButtonFrom(Uint8 sdlButton) {
    switch (SDL_GameControllerButton(sdlButton)) {
        case SDL_CONTROLLER_BUTTON_A:
            return PadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return PadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return PadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return PadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return PadButton::Right;
        default:
            return std::nullopt;
    }
}

// The right stick has no counterpart, so its motion gives nullopt and is dropped.
std::optional<PadAxis> PadAxisFrom(Uint8 sdlAxis) {
    switch (SDL_GameControllerAxis(sdlAxis)) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return PadAxis::LeftX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return PadAxis::LeftY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return PadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return PadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInputSource::SdlInputSource(Window* window, std::function<void()> onQuit, PixelSize screenWithoutWindow)
    : window_(window), onQuit_(std::move(onQuit)), screenWithoutWindow_(screenWithoutWindow) {
    std::string error;
    sdl_ = SdlFunctions::Load(error);
    // Not fatal: sdl_ stays null and PollEvents checks for that, so the game runs on without these
    // devices.
    if (!sdl_) {
        Log::Warning("Input: no window devices: " + error);
        return;
    }
    // A real finger must not also arrive as mouse finger 0, and the mouse is already finger 0.
    sdl_->SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    sdl_->SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A failure costs only the pads: mouse, touch and keyboard events are still polled.
    controllersReady_ = sdl_->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllersReady_) Log::Warning(std::string("Input: no game controllers: ") + sdl_->SDL_GetError());
    // SDL sends SDL_TEXTINPUT only while text input is started.
    if (window_) sdl_->SDL_StartTextInput();
}

SdlInputSource::~SdlInputSource() {
    // Controllers must be closed before their subsystem shuts down.
    for (const auto& [id, controller] : controllers_)
        sdl_->SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
    if (controllersReady_) sdl_->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInputSource::PollEvents(std::vector<InputEvent>& events) {
    SDL_Event event;
    while (sdl_ && sdl_->SDL_PollEvent(&event)) {
        // An event the window reports as handled goes no further.
        if (window_ && window_->HandleEvent(event)) continue;
        Translate(event, events);
    }
}

// Turns a point of SDL's window, with y down, into pixels with y up. In a window of 800x600 points
// and 1600x1200 pixels, (100, 50) becomes (200, 1100). A window with zero size in points gets a
// scale of 1, which avoids dividing by zero.
Vec2 SdlInputSource::FromWindowPoint(int x, int y) const {
    const PixelSize points = window_ ? window_->SizeInPoints() : screenWithoutWindow_;
    const PixelSize pixels = window_ ? window_->DrawableSize() : screenWithoutWindow_;
    // High-DPI windows have more pixels than points; SDL's mouse speaks points, top-down.
    const float sx = points.width > 0 ? float(pixels.width) / float(points.width) : 1.0f;
    const float sy = points.height > 0 ? float(pixels.height) / float(points.height) : 1.0f;
    return {float(x) * sx, float(pixels.height) - float(y) * sy};
}

// SDL gives touches as fractions of the window from its top left, so no scaling from points is
// needed: on 1600x1200 pixels, (0.25, 0.25) becomes (400, 900).
Vec2 SdlInputSource::FromTouchFraction(float x, float y) const {
    const PixelSize pixels = window_ ? window_->DrawableSize() : screenWithoutWindow_;
    return {x * float(pixels.width), (1 - y) * float(pixels.height)};
}

// Gives SDL's 64-bit finger ids small numbers, starting at 1 because 0 is the mouse. A number is
// free again once its finger lifts: with 1 and 2 down, lifting 1 means the next finger gets 1. An
// unknown finger is registered by the call.
int SdlInputSource::FingerIdFor(std::int64_t sdlFinger) {
    if (auto it = fingers_.find(sdlFinger); it != fingers_.end()) return it->second;
    int id = kMouseFinger + 1;  // the lowest id not held by another finger
    for (bool taken = true; taken; ++id) {
        taken = false;
        for (const auto& [unused, held] : fingers_) taken = taken || held == id;
        if (!taken) break;
    }
    fingers_[sdlFinger] = id;
    return id;
}

void SdlInputSource::Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
        case SDL_QUIT:
            if (onQuit_) onQuit_();
            break;
        case SDL_WINDOWEVENT:
            // The releases that follow may go to another window, so everything held is ended now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) LoseFocus(events);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Drops a second press, and also the release of a press that LoseFocus has already
            // cancelled.
            if (down == mouseDown_) break;
            mouseDown_ = down;
            events.push_back(InputEvent::Pointer(down ? Kind::PointerDown : Kind::PointerUp, kMouseFinger,
                                                 FromWindowPoint(event.button.x, event.button.y)));
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // Motion with the button up is a hover, so it cannot be taken for a drag.
            events.push_back(InputEvent::Pointer(mouseDown_ ? Kind::PointerMove : Kind::PointerHover,
                                                 kMouseFinger,
                                                 FromWindowPoint(event.motion.x, event.motion.y)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            const bool known = fingers_.count(event.tfinger.fingerId) > 0;
            // Fingers that LoseFocus cancelled are unknown too, so the rest of their touch is
            // ignored until they go down again.
            if (event.type != SDL_FINGERDOWN && !known) break;  // went down before we looked
            const Kind kind = event.type == SDL_FINGERDOWN ? Kind::PointerDown
                              : event.type == SDL_FINGERUP ? Kind::PointerUp
                                                           : Kind::PointerMove;
            if (kind == Kind::PointerDown && known) break;
            const int id = FingerIdFor(event.tfinger.fingerId);
            // Erased only after the id was looked up; the other way round, FingerIdFor would
            // register the lifted finger anew and leave it held.
            if (kind == Kind::PointerUp) fingers_.erase(event.tfinger.fingerId);
            events.push_back(
                InputEvent::Pointer(kind, id, FromTouchFraction(event.tfinger.x, event.tfinger.y)));
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const Key key = KeyFromScancode(event.key.keysym.scancode);
            // Auto-repeat is dropped here, so holding a key gives a single KeyDown.
            if (key == Key::Unknown || event.key.repeat) break;
            const bool down = event.type == SDL_KEYDOWN;
            if (down)
                heldKeys_.insert(key);
            else
                heldKeys_.erase(key);
            events.push_back(InputEvent::OfKey(down ? Kind::KeyDown : Kind::KeyUp, key));
            break;
        }
        // Text comes apart from the keys, already shaped by the keyboard layout, so one key press
        // may give both a KeyDown and typed text.
        case SDL_TEXTINPUT:
            events.push_back(InputEvent::Typed(event.text.text));
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For this event `which` is a device index, good only for opening; in the other
            // controller events it is the instance id, which keys controllers_ and pads_.
            OpenController(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(event.cdevice.which, events);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (auto button = PadButtonFrom(event.cbutton.button))
                pads_.Button(event.cbutton.which, *button, event.type == SDL_CONTROLLERBUTTONDOWN, events);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // SDL's axes run from -32768 to 32767, so this gives about -1 to 1 for sticks and 0 to
            // 1 for triggers. SDL's stick y is negative upwards, as GamepadKeys expects.
            if (auto axis = PadAxisFrom(event.caxis.axis))
                pads_.Axis(event.caxis.which, *axis, float(event.caxis.value) / 32767.0f, events);
            break;
        default:
            break;
    }
}

// Pointers get a cancel, not an up, so that an interrupted press need not count as a click; keys
// get a plain KeyUp. Clearing the records afterwards keeps a second loss of focus from sending it
// all again.
void SdlInputSource::LoseFocus(std::vector<InputEvent>& events) {
    if (mouseDown_) events.push_back(InputEvent::Pointer(Kind::PointerCancel, kMouseFinger, {}));
    mouseDown_ = false;
    for (const auto& [unused, id] : fingers_)
        events.push_back(InputEvent::Pointer(Kind::PointerCancel, id, {}));
    fingers_.clear();
    for (Key key : heldKeys_) events.push_back(InputEvent::OfKey(Kind::KeyUp, key));
    heldKeys_.clear();
}

void SdlInputSource::OpenController(int deviceIndex) {
    if (!controllersReady_) return;
    SDL_GameController* controller = sdl_->SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        Log::Warning(std::string("Input: a game controller could not be opened: ") + sdl_->SDL_GetError());
        return;
    }
    // The instance id stays with the controller while it is connected, whereas device indices
    // shift as others come and go.
    const int id = sdl_->SDL_JoystickInstanceID(sdl_->SDL_GameControllerGetJoystick(controller));
    if (controllers_.count(id))
        return sdl_->SDL_GameControllerClose(controller);  // already open: SDL counts opens
    controllers_[id] = controller;
    // SDL may return null for the name, which must not reach std::string.
    const char* name = sdl_->SDL_GameControllerName(controller);
    Log::Info(std::string("Input: game controller '") + (name ? name : "unnamed") + "' connected");
}

void SdlInputSource::CloseController(int instanceId, std::vector<InputEvent>& events) {
    // Comes before the lookup, so keys held by the pad are released even if the controller is not
    // in controllers_.
    pads_.Remove(instanceId, events);
    auto it = controllers_.find(instanceId);
    if (it == controllers_.end()) return;
    sdl_->SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
    controllers_.erase(it);
}

}  // namespace bw
