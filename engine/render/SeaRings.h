#pragma once
// The sea is drawn as three square rings around the camera, each with only the shading it needs:
// shadows only as far out as both a shadow cascade and the shadowed part of the view reach the
// water, and past the fog's end nothing but the fog's colour, which is all such a pixel would come
// to anyway.
#include "engine/render/FrameUniforms.h"

namespace bw {

struct SeaRings {
    // Half-sides of the squares around the camera (metres, across the water), rising.
    float shadowedMetres = 0;  // within it a pixel may lie in a shadow
    float shadedMetres = 0;    // within it waves and light show; beyond, the fog's colour
};

/// For water at `seaHeight` drawn `extentMetres` out (half the side of its square) around the
/// camera of `frame`.
SeaRings PlanSeaRings(const FrameUniforms& frame, float seaHeight, float extentMetres);

}  // namespace bw
