#pragma once
// Where GlRenderer's frames go: a window (SDL, on a display or SDL's offscreen driver) or a
// surfaceless EGL context with nothing to show. Its OpenGL context is current while it lives.
#include "engine/render/PixelSize.h"

namespace bw {

class GlSurface {
public:
    virtual ~GlSurface() = default;
    /// The size frames are drawn at, in pixels (a high-DPI window has more pixels than points).
    virtual PixelSize DrawableSize() const = 0;
    /// Whether there is a default framebuffer to copy the frame into before Present.
    virtual bool HasDefaultFramebuffer() const = 0;
    /// Shows the frame drawn into the default framebuffer.
    virtual void Present() = 0;
    /// Applies changed screen settings; the renderer calls it before each frame.
    virtual void Sync() {}
};

}  // namespace bw
