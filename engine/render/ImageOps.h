#pragma once
// Image changes the renderer needs: smaller copies for the texture resolution limit, and turning
// rows over between images (rows from the top) and OpenGL (rows from the bottom).
#include "engine/render/Image.h"

namespace bw {

/// Halves both sides `halvings` times (each 2×2 block averaged; odd edges fold into the last
/// block), stopping at one pixel. 0 returns a copy.
Image DownsampleImage(const Image& source, int halvings);
/// Reverses the order of the rows in place.
void FlipRows(Image& image);

}  // namespace bw
