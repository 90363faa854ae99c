#pragma once
// The 2D layer over the scene, at the screen's full resolution: each quad in the order the list
// holds them, alpha-blended, turned about its centre; one draw per run of the same texture.
#include <memory>
#include <string>

#include "engine/render/GlTextureCache.h"
#include "engine/render/OverlayList.h"
#include "engine/render/PixelSize.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadShaders.h"
#include "engine/render/RenderStats.h"

namespace bw {

class OverlayPass {
public:
    static std::unique_ptr<OverlayPass> Create(std::string& error);

    /// Into the bound framebuffer of `screen` pixels.
    void Draw(const OverlayList& overlay, PixelSize screen, GlTextureCache& textures, RenderStats& stats);

private:
    explicit OverlayPass(std::unique_ptr<QuadShaders> shaders) : shaders_(std::move(shaders)) {}

    std::unique_ptr<QuadShaders> shaders_;
    QuadBatch quads_;
};

}  // namespace bw
