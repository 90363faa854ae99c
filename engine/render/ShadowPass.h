#pragma once
// The shadow map's drawing: fits the two cascades to the first camera's view, picks the casters
// whose shadows can fall inside each cascade's slice of that view, and draws a tile again only
// when it would come out different: when its casters moved, came or went, or the view left the
// room the tile was drawn with. A still far view (the sea, the pillars, the scenery) is drawn once
// and kept while the car's own cascade is drawn every frame.
#include <array>
#include <memory>
#include <vector>

#include "engine/render/DrawBatches.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/Mat4.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneMesh.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMap.h"

namespace bw {

class MeshPass;

struct ShadowPassSettings {
    int tileTexels = 1024;
    float nearCascadeFraction = 0.25f;
    float farCascadeMarginMetres = 4;  // the far tile is kept while the view moves less than this
};

class ShadowPass {
public:
    explicit ShadowPass(const ShadowPassSettings& settings);

    /// Brings the tiles up to date for `view` (cameraView: the camera's world → view matrix);
    /// nothing below `floorY` receives shadows (the lowest mesh or sea).
    void Draw(const ShadowView& view, const Mat4& cameraView, float floorY,
              const std::vector<SceneMesh>& placed, MeshPass& meshPass, GlMeshCache& meshCache,
              RenderStats& stats);
    /// The next Draw draws every tile (after frames without shadows).
    void Forget();
    /// How the tiles see the world, as they were drawn: what lookups into them must use.
    const ShadowCascades& Cascades() const { return drawn_; }
    const ShadowMap& Map() const { return map_; }

private:
    // What a tile was drawn from: each caster's renderer, placement and geometry.
    struct Caster {
        const MeshRenderer* renderer = nullptr;
        const Mesh* mesh = nullptr;
        unsigned revision = 0;
        Mat4 model;
        bool operator==(const Caster& o) const {
            return renderer == o.renderer && mesh == o.mesh && revision == o.revision && model.m == o.model.m;
        }
    };
    /// Fills items_[tile] and casters_ with what casts into `cascade`'s slice of the view.
    void GatherCasters(int tile, const ShadowView& view, const Mat4& cameraView, const ShadowCascade& cascade,
                       float sliceNear, float floorY, const std::vector<SceneMesh>& placed);

    ShadowPassSettings settings_;
    ShadowMap map_;
    ShadowCascades drawn_;
    std::array<std::vector<Caster>, 2> drawnCasters_;
    std::array<bool, 2> tileValid_{};
    std::array<std::vector<DrawItem>, 2> items_;  // this frame's casters of each tile
    std::vector<Caster> casters_;
    std::vector<bool> redrawn_;
};

}  // namespace bw
