#pragma once
// The one shader of streamed quads: texture (for textured quads) × vertex colour, placed by a matrix (world →
// clip for particles, pixels → clip for the overlay).
#include <memory>
#include <string>

#include "engine/render/GlProgram.h"

namespace bw {

std::unique_ptr<GlProgram> BuildQuadShader(std::string& error);

}  // namespace bw
