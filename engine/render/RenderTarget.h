#pragma once
// A picture to draw into, colour and depth: an offscreen one of its own (RGBA, 8 bits a channel),
// or the window's framebuffer itself, which saves copying every frame into the window.
#include <epoxy/gl.h>

#include <memory>

#include "engine/render/Image.h"
#include "engine/render/PixelSize.h"

namespace bw {

class RenderTarget {
public:
    /// An offscreen picture.
    RenderTarget();
    /// The window's framebuffer (the current context's default one), or null (logged) when it
    /// cannot hold the scene: no depth buffer, or multisampled (every pixel shaded several times).
    static std::unique_ptr<RenderTarget> Window();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Reallocates an offscreen picture when the size changes (the old contents are lost); the
    /// window's follows the window by itself.
    void Resize(PixelSize size);
    PixelSize Size() const { return size_; }
    GLuint Framebuffer() const { return framebuffer_; }
    bool IsWindow() const { return framebuffer_ == 0; }
    void Bind() const;
    /// Stretches this picture's colour over all of `destination` (0: the default framebuffer).
    void CopyTo(GLuint destination, PixelSize destinationSize) const;
    /// The colour as an image, rows from the top, fully opaque (for the window: before it is shown).
    Image ReadColor() const;

private:
    struct WindowTag {};
    explicit RenderTarget(WindowTag) {}

    PixelSize size_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace bw
