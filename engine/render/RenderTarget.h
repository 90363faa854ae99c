#pragma once
// An offscreen picture to draw into: colour (RGBA, 8 bits a channel) and depth.
#include <epoxy/gl.h>

#include "engine/render/Image.h"
#include "engine/render/PixelSize.h"

namespace bw {

class RenderTarget {
public:
    RenderTarget();
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Reallocates when the size changes (the old contents are lost).
    void Resize(PixelSize size);
    PixelSize Size() const { return size_; }
    GLuint Framebuffer() const { return framebuffer_; }
    void Bind() const;
    /// Stretches this picture's colour over all of `destination` (0: the default framebuffer).
    void CopyTo(GLuint destination, PixelSize destinationSize) const;
    /// The colour as an image, rows from the top, fully opaque.
    Image ReadColor() const;

private:
    PixelSize size_;
    GLuint framebuffer_ = 0;
    GLuint color_ = 0;
    GLuint depth_ = 0;
};

}  // namespace bw
