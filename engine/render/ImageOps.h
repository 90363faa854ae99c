#pragma once
// Image changes the renderer needs: smaller copies for the texture resolution limit and mipmaps, and turning
// rows over between images (rows from the top) and OpenGL (rows from the bottom).
#include "engine/render/Image.h"

namespace bw {

/// Both sides halved, rounding down but to no less than one pixel: each 2×2 block averaged, an
/// odd last row or column folded into the block beside it. The sizes of OpenGL's mipmap levels.
Image HalveImage(const Image& source);
/// Halves both sides `halvings` times (each 2×2 block averaged; odd edges fold into the last
/// block), stopping at one pixel. 0 returns a copy.
Image DownsampleImage(const Image& source, int halvings);
/// Reverses the order of the rows in place.
void FlipRows(Image& image);

}  // namespace bw
