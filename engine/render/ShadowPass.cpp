/*
 * Keeps one depth tile per cascade and decides each frame which tiles must be drawn again. Draw
 * first settles every tile, choosing its box and comparing the freshly gathered casters with those
 * it was last drawn from, and only then clears and fills the stale ones. The stored boxes change
 * together with the tiles, so lookups match the picture.
 */
#include "engine/render/ShadowPass.h"

#include <algorithm>

#include "engine/render/Frustum.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"

namespace bw {
namespace {

// The box a caster's shadow can fill: the caster pulled along the light down to `floorY`, at most
// `reach` metres.
Bounds ShadowVolume(const Bounds& caster, Vec3 lightDirection, float floorY, float reach) {
    float length = reach;
    // A level or rising light never comes down to the floor, so it keeps the full reach. A
    // caster's top 10 m above the floor under a light with y of -0.5 gives 20 m; a top below the
    // floor gives 0.
    if (lightDirection.y < -0.01f)
        length = std::clamp((caster.max.y - floorY) / -lightDirection.y, 0.0f, reach);
    Bounds volume = caster;
    volume.Encapsulate(caster.min + lightDirection * length);
    volume.Encapsulate(caster.max + lightDirection * length);
    return volume;
}

}  // namespace

ShadowPass::ShadowPass(const ShadowPassSettings& settings)
    : settings_(settings), map_(std::clamp(settings.tileTexels, 256, 8192), 2) {}

void ShadowPass::Forget() {
    // The boxes and caster lists stay, but Draw ignores them while a tile is not valid.
    tileValid_ = {};
}

void ShadowPass::GatherCasters(int tile, const ShadowView& view, const Mat4& cameraView,
                               const ShadowCascade& cascade, float sliceNear, float floorY,
                               const std::vector<SceneMesh>& placed) {
    // Only the camera's slice receives this tile's shadows, so a caster counts if its shadow reaches it.
    const Frustum slice(Mat4::Perspective(view.verticalFovDegrees, view.aspect, sliceNear, cascade.farDepth) *
                        cameraView);
    const Frustum box(cascade.box.worldToClip);
    std::vector<DrawItem>& items = items_[std::size_t(tile)];
    items.clear();
    casters_.clear();
    for (int i = 0; i < int(placed.size()); ++i) {
        const SceneMesh& m = placed[std::size_t(i)];
        const Material* material = m.renderer->material.get();
        if (!m.renderer->castShadows || (material && material->transparent) ||
            !box.Intersects(m.worldBounds) ||
            !slice.Intersects(
                ShadowVolume(m.worldBounds, view.lightDirection, floorY, view.casterReachMetres)))
            continue;
        const Mesh* mesh = m.drawn->get();
        items.push_back({mesh, material, false, 0, i});
        // The revision catches geometry edited behind the same pointer. The lists are compared in
        // order, so the same casters placed in another order also cause a redraw.
        casters_.push_back({m.renderer, mesh, mesh->Revision(), m.model});
    }
}

void ShadowPass::Draw(const ShadowView& view, const Mat4& cameraView, float floorY,
                      const std::vector<SceneMesh>& placed, MeshPass& meshPass, GlMeshCache& meshCache,
                      RenderStats& stats) {
    ShadowView fitted = view;
    // The rim takes a texel on each side, so 1024 leaves 1022 to draw into; the fit must snap to
    // texels of that size.
    fitted.mapSizeTexels = map_.TileTexels() - 2;
    const ShadowCascades wanted =
        FitShadowCascades(fitted, settings_.nearCascadeFraction, settings_.farCascadeMarginMetres);
    redrawn_.assign(wanted.size(), false);
    for (int tile = 0; tile < int(wanted.size()); ++tile) {
        const std::size_t t = std::size_t(tile);
        const bool roomLeft = tileValid_[t] && ShadowBoxHolds(drawn_[t].box, wanted[t].box) &&
                              drawn_[t].farDepth == wanted[t].farDepth;
        // Casters are gathered against the box the tile would keep, so an unchanged list means an
        // unchanged picture.
        const ShadowCascade& cascade = roomLeft ? drawn_[t] : wanted[t];
        // The far tile's slice starts at the near cascade's end, as in the fit.
        GatherCasters(tile, view, cameraView, cascade, tile == 0 ? view.nearDistance : wanted[0].farDepth,
                      floorY, placed);
        if (roomLeft && casters_ == drawnCasters_[t]) continue;
        // When only the casters changed, this is the tile's own old box, so the room it had left
        // is kept.
        drawn_[t] = cascade;
        drawnCasters_[t].swap(casters_);
        tileValid_[t] = true;
        redrawn_[t] = true;
    }
    // This must come before any tile is drawn: when both are stale it clears the whole map at
    // once.
    map_.BeginDrawing(redrawn_);
    for (int tile = 0; tile < int(wanted.size()); ++tile) {
        if (!redrawn_[std::size_t(tile)]) continue;
        std::vector<DrawItem>& items = items_[std::size_t(tile)];
        const std::vector<DrawBatch> batches = PlanDrawBatches(items);
        meshPass.Prepare(items, placed);
        map_.DrawInto(tile);
        meshPass.DrawDepth(items, batches, placed, drawn_[std::size_t(tile)].box.worldToClip, meshCache,
                           stats);
    }
}

}  // namespace bw
