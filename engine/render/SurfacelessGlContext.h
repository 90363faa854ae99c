#pragma once
// An OpenGL 3.3 core context with no window and no display (EGL on Mesa's surfaceless platform):
// frames are drawn into framebuffers only, for screenshots and tests on machines without a screen.
#include <memory>
#include <string>

#include "engine/render/GlSurface.h"

namespace bw {

class SurfacelessGlContext final : public GlSurface {
public:
    /// Null, with the reason in `error`, when the platform offers no such context.
    static std::unique_ptr<SurfacelessGlContext> Open(PixelSize size, std::string& error);
    ~SurfacelessGlContext() override;
    SurfacelessGlContext(const SurfacelessGlContext&) = delete;
    SurfacelessGlContext& operator=(const SurfacelessGlContext&) = delete;

    PixelSize DrawableSize() const override { return size_; }
    bool HasDefaultFramebuffer() const override { return false; }
    void Present() override {}

private:
    SurfacelessGlContext(void* display, void* context, PixelSize size)
        : display_(display), context_(context), size_(size) {}

    void* display_;  // EGLDisplay
    void* context_;  // EGLContext
    PixelSize size_;
};

}  // namespace bw
