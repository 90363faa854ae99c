/*
 * Turns the frame's overlay list into one batch of textured quads in pixel coordinates and blends
 * it over the bound framebuffer. Create yields a pass only when its shaders build. Draw refills
 * the batch on each call and leaves depth testing and culling on and blending off.
 */
#include "engine/render/OverlayPass.h"

#include <cmath>
#include <numbers>

#include "engine/render/QuadShaders.h"

namespace bw {

std::unique_ptr<OverlayPass> OverlayPass::Create(std::string& error) {
    auto shaders = QuadShaders::Build(error);
    return shaders ? std::unique_ptr<OverlayPass>(new OverlayPass(std::move(shaders))) : nullptr;
}

void OverlayPass::Draw(const OverlayList& overlay, PixelSize screen, GlTextureCache& textures,
                       RenderStats& stats) {
    // Set before the early return, so an empty overlay reports zero.
    stats.overlayQuads = int(overlay.Quads().size());
    if (overlay.Quads().empty()) return;
    quads_.Clear();
    for (const OverlayQuad& q : overlay.Quads()) {
        const Vec2 centre = q.screenRect.Center();
        const float angle = q.rotationDegrees * std::numbers::pi_v<float> / 180;
        const float c = std::cos(angle), s = std::sin(angle);
        // fx and fy run from 0 to 1 across the quad. At 90°, the (0, 0) corner of a 100 × 50 quad
        // moves from (-50, -25) off the centre to (25, -50); its uv stays the same, so the picture
        // turns too.
        auto corner = [&](float fx, float fy) {
            const Vec2 offset{(fx - 0.5f) * q.screenRect.width, (fy - 0.5f) * q.screenRect.height};
            const Vec2 turned{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
            return QuadVertex{{centre.x + turned.x, centre.y + turned.y, 0},
                              {q.uv.x + fx * q.uv.width, q.uv.y + fy * q.uv.height},
                              q.color};
        };
        const QuadVertex corners[4] = {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)};
        quads_.Add(corners, textures.Get(q.texture));
    }
    // Pixels (origin bottom-left) → clip space.
    const Mat4 placement = Mat4::Orthographic(0, float(screen.width), 0, float(screen.height), -1, 1);
    shaders_->Prepare(placement);
    // Without depth testing, list order alone decides which quad covers which.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    stats.drawCalls += quads_.Draw(*shaders_);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace bw
