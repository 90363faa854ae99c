#pragma once
// A GL surface for tests without a display: EGL surfaceless first, else a hidden window on SDL's
// offscreen driver (or on the display, when there is one).
#include <memory>
#include <string>

#include "engine/render/SurfacelessGlContext.h"
#include "engine/window/Window.h"

namespace bw::test {

inline std::unique_ptr<GlSurface> OpenTestSurface(PixelSize size, std::string& whyNot) {
    std::string eglError, windowError;
    if (auto context = SurfacelessGlContext::Open(size, eglError)) return context;
    WindowSettings settings;
    settings.size = {size.width, size.height};
    settings.visible = false;
    settings.vSyncCount = 0;
    if (auto window = Window::Open(settings, windowError)) return window;
    whyNot = "no OpenGL context here (EGL: " + eglError + "; window: " + windowError + ")";
    return nullptr;
}

}  // namespace bw::test
