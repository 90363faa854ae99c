#pragma once
// Draws mesh renderers batch by batch with instancing: lit, shadowed and fogged surfaces for a
// camera, or bare depth for the shadow map.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawBatches.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/InstanceBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneMesh.h"

namespace bw {

class MeshPass {
public:
    /// Null, with the reason, when a shader does not build.
    static std::unique_ptr<MeshPass> Create(std::string& error);

    /// Uploads the placements of `items` (in their order, DrawItem::source indexing `meshes`);
    /// the draws that follow use them.
    void Prepare(const std::vector<DrawItem>& items, const std::vector<SceneMesh>& meshes);
    /// The batches that are (or are not) transparent, as surfaces seen by the camera of `frame`.
    void DrawSurfaces(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                      bool transparent, const std::vector<SceneMesh>& meshes, const FrameUniforms& frame,
                      GlMeshCache& meshCache, GlTextureCache& textures, int textureHalvings,
                      RenderStats& stats);
    /// Every batch into the bound depth target.
    void DrawDepth(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                   const std::vector<SceneMesh>& meshes, const Mat4& lightViewProjection,
                   GlMeshCache& meshCache, RenderStats& stats);

private:
    // Kinds of surface, each its own program: bits of a material's needs, and the fog's.
    static constexpr int kTextured = 1, kUnlit = 2, kFogged = 4, kSurfaceKinds = 8;

    explicit MeshPass(std::unique_ptr<GlProgram> depth) : depth_(std::move(depth)) {}
    /// Uses the program for `material`'s kind (and the fog, if `fogged`) and sets its uniforms.
    void ApplyMaterial(const Material& material, bool fogged, const FrameUniforms& frame,
                       GlTextureCache& textures, int textureHalvings);

    std::array<std::unique_ptr<GlProgram>, kSurfaceKinds> surfaces_;
    int framedKinds_ = 0;  // the kinds whose program has this camera's frame uniforms
    std::unique_ptr<GlProgram> depth_;
    InstanceBuffer instances_;
    std::vector<InstanceData> staging_;
    Material plain_;  // for renderers without a material
};

}  // namespace bw
