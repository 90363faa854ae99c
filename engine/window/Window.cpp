/*
 * Opens an SDL window with an OpenGL context and keeps its size, full-screen state and vertical
 * sync in line with the application services. Open acquires the video subsystem, the window and
 * the context in that order and undoes the earlier steps when a later one fails; the destructor
 * releases them in reverse. Follow applies the services' values once and remembers them in
 * applied_, and each Sync compares against that memory. F11 arrives through HandleEvent and, when
 * services are followed, changes their setting first and the window through Sync.
 */
#include "engine/window/Window.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/window/SdlFunctions.h"

namespace bw {
namespace {

// A variable that is set but empty counts as unset. One non-empty variable is enough to leave the
// choice of driver to SDL.
bool NoDisplay() {
    auto unset = [](const char* name) {
        const char* value = std::getenv(name);
        return !value || !*value;
    };
    return unset("SDL_VIDEODRIVER") && unset("DISPLAY") && unset("WAYLAND_DISPLAY");
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    const SdlFunctions* sdl = SdlFunctions::Load(error);
    if (!sdl) return nullptr;
    // The hint has to come before SDL_InitSubSystem, which is where SDL picks its video driver.
    if (NoDisplay()) sdl->SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (sdl->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("no video: ") + sdl->SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes while it creates the window and the context, so setting them
    // later would have no effect on either.
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    sdl->SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    sdl->SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    sdl->SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);  // the scene is drawn straight into the window
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!settings.visible) flags |= SDL_WINDOW_HIDDEN;
    SDL_Window* window =
        sdl->SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              settings.size.width, settings.size.height, flags);
    if (!window) {
        // The message is copied before the clean-up, since further SDL calls may replace the text
        // SDL_GetError returns.
        error = std::string("no window: ") + sdl->SDL_GetError();
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext context = sdl->SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("no OpenGL 3.3 core context: ") + sdl->SDL_GetError();
        sdl->SDL_DestroyWindow(window);
        sdl->SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not call it. From here on the
    // destructor does the clean-up that the failure paths above do by hand.
    std::unique_ptr<Window> opened(new Window(*sdl, window, context));
    opened->SetVSyncCount(settings.vSyncCount);
    opened->applied_ = {settings.size, settings.fullScreen, settings.vSyncCount};
    Log::Info("window open on the '" + opened->VideoDriver() + "' video driver");
    return opened;
}

// The context goes before the window it was made for. SDL counts subsystem starts, so the last
// call only gives back the one start made in Open.
Window::~Window() {
    sdl_.SDL_GL_DeleteContext(context_);
    sdl_.SDL_DestroyWindow(window_);
    sdl_.SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Pixels, not points: at a display scale of 2, a window of 1280 x 720 points gives 2560 x 1440
// here.
PixelSize Window::DrawableSize() const {
    int w = 0, h = 0;
    sdl_.SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

PixelSize Window::SizeInPoints() const {
    int w = 0, h = 0;
    sdl_.SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
}

void Window::Present() {
    sdl_.SDL_GL_SwapWindow(window_);
}

std::string Window::VideoDriver() const {
    const char* name = sdl_.SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is running, and a std::string must not be built from
    // null.
    return name ? name : "";
}

bool Window::IsFullScreen() const {
    // SDL_WINDOW_FULLSCREEN_DESKTOP contains the SDL_WINDOW_FULLSCREEN bit, so this one test also
    // recognises desktop full screen.
    return (sdl_.SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    // Also protects windowedBounds_: running CoverDisplay while already full screen would
    // overwrite the windowed place with the display's.
    if (fullScreen == IsFullScreen()) return;
    if (fullScreen) CoverDisplay();
    if (sdl_.SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: full screen could not be changed: ") + sdl_.SDL_GetError());
    // The width is still 0 when the window was opened in full screen, as CoverDisplay has not run
    // then; there is no earlier place to return to.
    if (!fullScreen && windowedBounds_.w > 0) {
        sdl_.SDL_SetWindowSize(window_, windowedBounds_.w, windowedBounds_.h);
        sdl_.SDL_SetWindowPosition(window_, windowedBounds_.x, windowedBounds_.y);
    }
}

// Without a window manager nobody answers SDL's full-screen request: the window would keep its size
// and place while SDL reports the display's size, and the picture, drawn for the display, would be
// cut. So the window first covers the display itself; a window manager then makes it full screen.
void Window::CoverDisplay() {
    // Saved before the window moves, so SetFullScreen(false) can put it back even if the display
    // lookup below fails.
    sdl_.SDL_GetWindowPosition(window_, &windowedBounds_.x, &windowedBounds_.y);
    sdl_.SDL_GetWindowSize(window_, &windowedBounds_.w, &windowedBounds_.h);
    SDL_Rect display;
    if (sdl_.SDL_GetDisplayBounds(sdl_.SDL_GetWindowDisplayIndex(window_), &display) != 0) return;
    sdl_.SDL_SetWindowPosition(window_, display.x, display.y);
    sdl_.SDL_SetWindowSize(window_, display.w, display.h);
}

// With services, the new state is the opposite of their value, not of the window's; Sync then
// reads it back and applies the difference.
void Window::ToggleFullScreen() {
    if (!services_) return SetFullScreen(!IsFullScreen());
    services_->SetFullScreen(!services_->FullScreen());
    Sync();
}

// A size given during full screen is not kept here; Sync sets it again when full screen ends.
void Window::SetSize(ScreenResolution points) {
    if (!IsFullScreen()) sdl_.SDL_SetWindowSize(window_, points.width, points.height);
}

void Window::SetVSyncCount(int blanksPerFrame) {
    if (sdl_.SDL_GL_SetSwapInterval(blanksPerFrame) == 0) return;
    // SDL returns 0 on success. A refused 2 is retried as 1, while a refused 0 or 1 goes straight
    // to the last message.
    if (blanksPerFrame > 1 && sdl_.SDL_GL_SetSwapInterval(1) == 0) {
        Log::Info("Window: the driver waits for one blank at most; vertical sync " +
                  std::to_string(blanksPerFrame) + " runs as 1");
        return;
    }
    Log::Info(std::string("Window: vertical sync cannot be changed here: ") + sdl_.SDL_GetError());
}

void Window::Follow(AppServices& services) {
    services_ = &services;
    applied_ = {services.Resolution(), services.FullScreen(), services.VSyncCount()};
    // Full screen comes first because SetSize does nothing while the window is full screen;
    // leaving it first lets the size take effect.
    SetFullScreen(applied_.fullScreen);
    SetSize(applied_.resolution);
    SetVSyncCount(applied_.vSyncCount);
}

void Window::Sync() {
    if (!services_) return;
    // Only changes are applied, so a window the player resized keeps its size.
    const FollowedSettings now{services_->Resolution(), services_->FullScreen(), services_->VSyncCount()};
    if (now.fullScreen != applied_.fullScreen) SetFullScreen(now.fullScreen);
    // The second condition catches sizes that SetSize ignored. If the resolution changes to 1920 x
    // 1080 during full screen, applied_ records it but the window does not change; on leaving, the
    // resolution no longer differs, yet the size must still be set. It also replaces the size that
    // SetFullScreen has just restored.
    if (now.resolution != applied_.resolution || (now.fullScreen != applied_.fullScreen && !now.fullScreen))
        SetSize(now.resolution);
    if (now.vSyncCount != applied_.vSyncCount) SetVSyncCount(now.vSyncCount);
    applied_ = now;
}

bool Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11) {
        // A held key sends repeated key-down events. They are used up without toggling, so one
        // press switches once.
        if (!event.key.repeat) ToggleFullScreen();
        return true;
    }
    // The release is used up as well, so that nobody gets a key-up whose key-down was withheld.
    if (event.type == SDL_KEYUP && event.key.keysym.scancode == SDL_SCANCODE_F11) return true;
    return false;
}

}  // namespace bw
