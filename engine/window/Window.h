#pragma once
// The game's window (SDL): resizable, high-DPI aware, with an OpenGL 3.3 core context. F11 toggles
// full screen. When it follows the application services, their resolution, full-screen and
// vertical-sync settings are applied whenever they change.
#include <memory>
#include <string>

#include "engine/platform/AppServices.h"
#include "engine/render/GlSurface.h"

union SDL_Event;
struct SDL_Window;

namespace bw {

struct SdlFunctions;

struct WindowSettings {
    std::string title = "Breakwater";
    ScreenResolution size;  // points; in full screen the desktop's own resolution is used
    bool fullScreen = false;
    int vSyncCount = 1;   // 0 off, else blanks per frame
    bool visible = true;  // hidden windows still draw (tests, screenshots)
};

class Window final : public GlSurface {
public:
    /// Opens the window and makes its context current. With no display to open (neither DISPLAY
    /// nor WAYLAND_DISPLAY set, and no SDL_VIDEODRIVER chosen) it uses SDL's offscreen driver.
    /// Null, with the reason in `error`, when it cannot (also when SDL cannot be loaded).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    PixelSize DrawableSize() const override;
    /// The size in window coordinates, the units of SDL's mouse positions.
    PixelSize SizeInPoints() const;
    bool HasDefaultFramebuffer() const override { return true; }
    void Present() override;
    void Sync() override;

    bool IsFullScreen() const;
    void SetFullScreen(bool fullScreen);
    /// Through the services when it follows them, so both agree.
    void ToggleFullScreen();
    void SetSize(ScreenResolution points);
    /// 0 off; above 1 where the driver allows, else every blank (logged).
    void SetVSyncCount(int blanksPerFrame);

    /// Applies the services' screen settings now and whenever they change. They must outlive the window.
    void Follow(AppServices& services);
    /// The window's own events (F11). True when the event was used up here.
    bool HandleEvent(const SDL_Event& event);

    /// "x11", "wayland", "offscreen", ...
    std::string VideoDriver() const;

private:
    Window(const SdlFunctions& sdl, SDL_Window* window, void* context)
        : sdl_(sdl), window_(window), context_(context) {}

    struct FollowedSettings {
        ScreenResolution resolution;
        bool fullScreen = false;
        int vSyncCount = 1;
    };
    struct Bounds {
        int x = 0, y = 0, w = 0, h = 0;  // points
    };
    void CoverDisplay();

    const SdlFunctions& sdl_;
    SDL_Window* window_;
    void* context_;          // SDL_GLContext
    Bounds windowedBounds_;  // where the window was before it went full screen
    AppServices* services_ = nullptr;
    FollowedSettings applied_;  // the services' values last applied
};

}  // namespace bw
