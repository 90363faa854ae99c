/*
 * Wraps either an offscreen framebuffer with its colour and depth renderbuffers or the window's
 * own, and tells them apart by the framebuffer name, 0 being the window. Resize has to run before
 * Bind, CopyTo or ReadColor, as it sets the size they use and gives an offscreen target its
 * storage. Several methods change the framebuffer binding and do not restore it.
 */
#include "engine/render/RenderTarget.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ImageOps.h"

namespace bw {

RenderTarget::RenderTarget() {
    glGenFramebuffers(1, &framebuffer_);
    glGenRenderbuffers(1, &color_);
    glGenRenderbuffers(1, &depth_);
}

std::unique_ptr<RenderTarget> RenderTarget::Window() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint depthBits = 0, samples = 0;
    // The default framebuffer is asked for GL_DEPTH, not GL_DEPTH_ATTACHMENT, which names an
    // attachment of framebuffer objects. If a query fails its value stays 0, and 0 depth bits
    // count as too few.
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE,
                                          &depthBits);
    glGetIntegerv(GL_SAMPLES, &samples);
    // 24 depth bits with 0 or 1 samples are accepted; 24 bits with 4 samples are refused.
    if (depthBits < 16 || samples > 1) {
        Log::Info("Renderer: the window's framebuffer has " + std::to_string(depthBits) + " depth bits and " +
                  std::to_string(samples) + " samples; frames are drawn offscreen and copied to it");
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(WindowTag{}));
}

RenderTarget::~RenderTarget() {
    if (IsWindow()) return;
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

void RenderTarget::Resize(PixelSize size) {
    if (size == size_) return;
    // The window's size is recorded as well, since Bind sets the viewport from it.
    size_ = size;
    if (IsWindow()) return;
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.width, size.height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_.width, size_.height);
}

void RenderTarget::CopyTo(GLuint destination, PixelSize destinationSize) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    const bool sameSize = destinationSize == size_;
    // Only colour is copied. Equal sizes map pixel to pixel and need no filter; otherwise linear
    // filtering smooths the stretch.
    glBlitFramebuffer(0, 0, size_.width, size_.height, 0, 0, destinationSize.width, destinationSize.height,
                      GL_COLOR_BUFFER_BIT, sameSize ? GL_NEAREST : GL_LINEAR);
    // Joins the read and draw bindings again, so later drawing and reading both use the
    // destination.
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

Image RenderTarget::ReadColor() const {
    Image image;
    image.width = size_.width;
    image.height = size_.height;
    // Widened before multiplying, so a large picture cannot overflow int.
    image.rgba.resize(std::size_t(size_.width) * std::size_t(size_.height) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    // The buffer has no room for padding at the ends of rows, so packing must add none.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // OpenGL returns the bottom row first, while the image starts at the top.
    FlipRows(image);
    // Bytes 3, 7, 11 and so on are alpha; whatever drawing left there is replaced with full
    // opacity.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace bw
