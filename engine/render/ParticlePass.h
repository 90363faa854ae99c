#pragma once
// Particles as camera-facing quads (or drawn out along their velocity), after opaque surfaces:
// depth-tested, not depth-writing, blended or added per system, farther systems first.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FrameUniforms.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/QuadShaders.h"
#include "engine/render/RenderStats.h"

namespace bw {

class ParticlePass {
public:
    static std::unique_ptr<ParticlePass> Create(std::string& error);

    /// `softDot` is the texture of systems without one.
    void Draw(std::vector<ParticleSystem*> systems, const FrameUniforms& frame, GlTextureCache& textures,
              int textureHalvings, GLuint softDot, RenderStats& stats);

private:
    explicit ParticlePass(std::unique_ptr<QuadShaders> shaders) : shaders_(std::move(shaders)) {}
    void AddQuads(const ParticleSystem& system, const FrameUniforms& frame, GLuint texture);

    std::unique_ptr<QuadShaders> shaders_;
    QuadBatch quads_;
};

}  // namespace bw
