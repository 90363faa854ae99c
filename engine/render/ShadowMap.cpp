#include "engine/render/ShadowMap.h"

#include <algorithm>

namespace bw {

ShadowMap::ShadowMap(int tileTexels, int tiles) : tile_(tileTexels), tiles_(tiles) {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16-bit depth: the whole map is cleared and written every frame, and on the software
    // rasteriser that memory traffic, not the shading, is what the map costs; 16 bits over a
    // cascade's depth range are still millimetres, far finer than the offsets against acne.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, tile_ * tiles_, tile_, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Outside the map nothing is in shadow: lookups there clamp to the tiles' lit rim. A border
    // colour would say the same, but the software rasteriser tests every filtered texel against
    // the border, which cost a tenth of a frame's instructions.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &texture_);
}

void ShadowMap::BeginDrawing(const std::vector<bool>& redrawn) const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glDepthMask(GL_TRUE);
    if (std::find(redrawn.begin(), redrawn.end(), false) == redrawn.end()) {
        glClear(GL_DEPTH_BUFFER_BIT);  // the whole map at once: the software rasteriser's fast path
        return;
    }
    glEnable(GL_SCISSOR_TEST);  // a clipped clear is drawn as a quad: only for the tiles that need it
    for (int tile = 0; tile < int(redrawn.size()); ++tile) {
        if (!redrawn[std::size_t(tile)]) continue;
        glScissor(tile * tile_, 0, tile_, tile_);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

void ShadowMap::DrawInto(int tile) const {
    // The rim stays cleared, so filtered lookups at a tile's edge never reach its neighbour.
    glViewport(tile * tile_ + 1, 1, tile_ - 2, tile_ - 2);
}

Mat4 ShadowMap::ClipToTexture(int tile) const {
    const float width = float(tile_ * tiles_), height = float(tile_), inner = float(tile_ - 2);
    const Mat4 toUnit = Mat4::Translation({0.5f, 0.5f, 0.5f}) * Mat4::Scaling({0.5f, 0.5f, 0.5f});
    return Mat4::Translation({(float(tile * tile_) + 1) / width, 1 / height, 0}) *
           Mat4::Scaling({inner / width, inner / height, 1}) * toUnit;
}

}  // namespace bw
