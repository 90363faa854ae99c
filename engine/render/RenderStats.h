#pragma once

namespace bw {

/// What the renderer did in its last frame, and how many frames it has drawn.
struct RenderStats {
    long frames = 0;         // frames rendered since start
    int cameras = 0;         // cameras that drew
    int drawCalls = 0;       // GPU draw commands, every pass included
    int meshesDrawn = 0;     // mesh renderers inside some camera's view
    int meshesCulled = 0;    // mesh renderers skipped as out of every camera's view
    int trianglesDrawn = 0;  // in camera passes (not the shadow map)
    int shadowCasters = 0;   // meshes drawn into the shadow map
    int particlesDrawn = 0;
    int overlayQuads = 0;   // 2D quads drawn over the scene
    bool warmedUp = false;  // the renderer warmed up after showing the frame (RenderWarmUp.h)
};

}  // namespace bw
