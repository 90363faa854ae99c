#pragma once
// The light's depth picture: one depth texture holding the shadow cascades side by side, each in a
// square tile with a one-texel lit rim, which surfaces compare against (with the hardware's 2 × 2
// filtering) to know whether the light reaches them. A plain 2D map rather than an array: the
// software rasteriser's lookups in an array of layers cost noticeably more per pixel.
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Mat4.h"

namespace bw {

class ShadowMap {
public:
    ShadowMap(int tileTexels, int tiles);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int TileTexels() const { return tile_; }
    GLuint Texture() const { return texture_; }
    /// Binds the map for drawing depth into and clears the tiles that are to be drawn again
    /// (everything lit); the others keep what they hold.
    void BeginDrawing(const std::vector<bool>& redrawn) const;
    /// Points the drawing at `tile`, inside its rim.
    void DrawInto(int tile) const;
    /// Turns a tile's clip space (−1..1) into the texture's coordinates and depth (0..1).
    Mat4 ClipToTexture(int tile) const;

private:
    int tile_;
    int tiles_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace bw
