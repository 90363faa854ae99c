/*
 * Draws living particles as world-space quads built anew each frame from the camera's axes. Draw
 * orders the systems, then for each one fills the shared batch through AddQuads, picks the blend
 * mode and issues the draw. It leaves depth writes and culling on and blending off.
 */
#include "engine/render/ParticlePass.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/QuadShaders.h"

namespace bw {

std::unique_ptr<ParticlePass> ParticlePass::Create(std::string& error) {
    auto shaders = QuadShaders::Build(error);
    return shaders ? std::unique_ptr<ParticlePass>(new ParticlePass(std::move(shaders))) : nullptr;
}

void ParticlePass::AddQuads(const ParticleSystem& system, const FrameUniforms& frame, GLuint texture) {
    // The view matrix's rows are the camera's axes in the world (the third one flipped).
    const Vec3 right{frame.view.At(0, 0), frame.view.At(0, 1), frame.view.At(0, 2)};
    const Vec3 up{frame.view.At(1, 0), frame.view.At(1, 1), frame.view.At(1, 2)};
    const Vec3 forward{-frame.view.At(2, 0), -frame.view.At(2, 1), -frame.view.At(2, 2)};
    for (const Particle& p : system.Particles()) {
        const float life = p.LifeFraction();
        const float half = system.SizeAt(life) / 2;
        Vec3 across = right * half, along = up * half;
        if (system.stretchSeconds > 0) {
            // Only the part of the velocity across the view can set a direction on screen. A
            // particle flying almost straight at or away from the camera has next to none, so it
            // keeps the plain square and the division below stays away from zero.
            const Vec3 onScreen = p.velocity - forward * Dot(p.velocity, forward);
            const float speed = onScreen.Length();
            if (speed > 1e-3f) {
                const Vec3 axis = onScreen / speed;
                // Half the length, as the quad reaches both ways from its centre: half 0.25, speed
                // 10 and stretch 0.1 give 0.75, so 1.5 m in all, the 0.5 m size plus 1 m of
                // travel.
                along = axis * (half + speed * system.stretchSeconds / 2);
                across = Cross(forward, axis).Normalized() * half;
            }
        }
        const Color c = system.ColorAt(life);
        const QuadVertex corners[4] = {{p.position - across - along, {0, 0}, c},
                                       {p.position + across - along, {1, 0}, c},
                                       {p.position + across + along, {1, 1}, c},
                                       {p.position - across + along, {0, 1}, c}};
        quads_.Add(corners, texture);
    }
}

void ParticlePass::Draw(std::vector<ParticleSystem*> systems, const FrameUniforms& frame,
                        GlTextureCache& textures, int textureHalvings, GLuint softDot, RenderStats& stats) {
    auto distance = [&](const ParticleSystem* s) {
        return Distance(s->transform().Position(), frame.cameraPosition);
    };
    // Sorts this call's own copy of the list, by system position; particles within a system keep
    // their stored order.
    std::sort(systems.begin(), systems.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
    shaders_->Prepare(frame.viewProjection);
    // Particles still hide behind what is in the depth buffer, but do not cut holes in each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const ParticleSystem* system : systems) {
        if (system->Particles().empty()) continue;
        const GLuint texture = system->texture ? textures.Get(system->texture, textureHalvings) : softDot;
        // One batch per system, because the blend mode can change between systems.
        quads_.Clear();
        AddQuads(*system, frame, texture);
        glBlendFunc(GL_SRC_ALPHA, system->additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        stats.drawCalls += quads_.Draw(*shaders_);
        stats.particlesDrawn += system->ParticleCount();
    }
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace bw
