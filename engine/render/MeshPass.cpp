/*
 * Draws batches of instances with one of eight surface programs, or with a depth program for
 * shadows. Prepare must run first: it uploads one instance per draw item in item order, and the
 * draws then attach that buffer at a batch's first item. The items and meshes given to a draw must
 * therefore be the ones given to Prepare. DrawSurfaces changes program and uniforms only when the
 * material or the fog differs from the batch before, so batches sorted by material cost less.
 */
#include "engine/render/MeshPass.h"

#include "engine/render/GlslSource.h"
#include "engine/render/MeshRenderer.h"

namespace bw {
namespace {

// A mat4 input takes four locations, so aModel fills 3 to 6 and aNormalMatrix starts at 7 and
// fills 7 to 9.
const char* const kInstancedVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
out vec3 vWorldPosition;
out float vDiffuse;
out vec2 vUv;
out vec3 vShadowNear;
out vec3 vShadowFar;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vec3 normal = normalize(aNormalMatrix * aNormal);
    // The sun's share per vertex: the meshes are flat-faced or fine enough that it interpolates
    // as a per-pixel normal would light it, and a pixel saves its normalize and dot.
    vDiffuse = max(dot(normal, -uLightDirection), 0.0);
    vUv = aUv;
    ShadowPositions(world.xyz, normal, vShadowNear, vShadowFar);
    gl_Position = uViewProjection * world;
}
)";

// Built once per kind of material (TEXTURED, UNLIT defined or not) and with FOGGED for draws that
// reach past the fog's start: the software rasteriser runs both sides of an if for every pixel, so
// what a draw does not need is left out, not skipped (the fog was a tenth of a frame's work).
const char* const kSurfaceFragment = R"(
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uTextureOffset;
uniform vec2 uTextureScale;
in vec3 vWorldPosition;
in float vDiffuse;
in vec2 vUv;
in vec3 vShadowNear;
in vec3 vShadowFar;
out vec4 fragColor;
void main() {
    vec4 albedo = uColor;
#ifdef TEXTURED
    albedo *= texture(uTexture, vUv * uTextureScale + uTextureOffset);
#endif
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    float visibility = 1.0;  // a surface turned from the sun has nothing a shadow could darken
    if (vDiffuse > 0.0) visibility = ShadowVisibility(vShadowNear, vShadowFar, vWorldPosition);
    vec3 color = LitBy(albedo.rgb, vDiffuse, visibility);
#endif
#ifdef FOGGED
    color = Fogged(color, vWorldPosition);
#endif
    fragColor = vec4(color, albedo.a);
}
)";

// Uses the same locations for position and model matrix as the surface shader, so one set of mesh
// and instance buffers serves both.
const char* const kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 aModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * aModel * vec4(aPosition, 1.0); }
)";

// Writes no colour; the depth of each fragment is stored without any shader code.
const char* const kDepthFragment = R"(
void main() {}
)";

}  // namespace

std::unique_ptr<MeshPass> MeshPass::Create(std::string& error) {
    const std::string vertex = GlslSource("", {kShadowPositionGlsl, kInstancedVertex});
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<MeshPass> pass(
        new MeshPass(GlProgram::Build("mesh depth", GlslSource("", {kDepthVertex}).c_str(),
                                      GlslSource("", {kDepthFragment}).c_str(), error)));
    if (!pass->depth_) return nullptr;
    // Each number is a set of bits: kind 5 is 1 + 4, which defines TEXTURED and FOGGED but not
    // UNLIT. All eight are built here, so ApplyMaterial can index the array without testing for
    // null.
    for (int kind = 0; kind < kSurfaceKinds; ++kind) {
        const std::string defines = std::string(kind & kTextured ? "#define TEXTURED\n" : "") +
                                    (kind & kUnlit ? "#define UNLIT\n" : "") +
                                    (kind & kFogged ? "#define FOGGED\n" : "");
        const std::string fragment = GlslSource(defines, {kSurfaceLightingGlsl, kSurfaceFragment});
        pass->surfaces_[std::size_t(kind)] =
            GlProgram::Build("mesh surface", vertex.c_str(), fragment.c_str(), error);
        if (!pass->surfaces_[std::size_t(kind)]) return nullptr;
    }
    return pass;
}

void MeshPass::Prepare(const std::vector<DrawItem>& items, const std::vector<SceneMesh>& meshes) {
    // Emptied but not freed, so later calls reuse its memory.
    staging_.clear();
    for (const DrawItem& item : items)
        staging_.push_back(InstanceData::From(meshes[std::size_t(item.source)].model));
    instances_.Upload(staging_);
}

void MeshPass::ApplyMaterial(const Material& material, bool fogged, const FrameUniforms& frame,
                             GlTextureCache& textures, int textureHalvings) {
    const GLuint texture = textures.Get(material.texture, textureHalvings);
    // The choice rests on the texture name the cache returns, not on material.texture, so a result
    // of 0 selects the program that samples nothing.
    const int kind = (texture ? kTextured : 0) | (material.unlit ? kUnlit : 0) | (fogged ? kFogged : 0);
    GlProgram& program = *surfaces_[std::size_t(kind)];
    program.Use();
    // Uniforms stay with their program when another is used, so one bit per kind is enough to
    // remember them. Kind 5 is marked by bit value 32.
    if (!(framedKinds_ & (1 << kind))) {  // the frame's uniforms, once per kind and camera
        framedKinds_ |= 1 << kind;
        program.Set("uViewProjection", frame.viewProjection);
        program.Set("uTexture", 0);
        ApplySurfaceLighting(program, frame);
    }
    // Set on every call, because materials of the same kind share a program and would otherwise
    // keep each other's values.
    program.Set("uColor", material.color);
    program.Set("uTextureOffset", material.textureOffset);
    program.Set("uTextureScale", material.textureScale);
    glBindTexture(GL_TEXTURE_2D, texture);
}

void MeshPass::DrawSurfaces(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                            bool transparent, const std::vector<SceneMesh>& meshes,
                            const FrameUniforms& frame, GlMeshCache& meshCache, GlTextureCache& textures,
                            int textureHalvings, RenderStats& stats) {
    // The frame may belong to another camera than in the last call, so every program needs its
    // frame uniforms again.
    framedKinds_ = 0;
    const Material* applied = nullptr;
    bool appliedFog = false;
    for (const DrawBatch& batch : batches) {
        // The first item speaks for the whole batch: its mesh, material, fog and transparency are
        // used for all the instances.
        const DrawItem& first = items[std::size_t(batch.first)];
        if (first.transparent != transparent) continue;
        const SceneMesh& placed = meshes[std::size_t(first.source)];
        const MeshRenderer& renderer = *placed.renderer;
        const GlMesh* gl = meshCache.Bind(*placed.drawn);
        if (!gl) continue;
        const Material& material = renderer.material ? *renderer.material : plain_;
        // Materials are compared by address. Renderers without one all use plain_, so they count
        // as sharing a material. Fog is compared too, as it selects a different program.
        if (&material != applied || first.fogged != appliedFog)
            ApplyMaterial(material, first.fogged, frame, textures, textureHalvings);
        applied = &material;
        appliedFog = first.fogged;
        instances_.Attach(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        ++stats.drawCalls;
        stats.meshesDrawn += batch.count;
        // Three indices make a triangle: 10 instances of a mesh with 36 indices add 120.
        stats.trianglesDrawn += batch.count * gl->indexCount / 3;
    }
}

void MeshPass::DrawDepth(const std::vector<DrawItem>& items, const std::vector<DrawBatch>& batches,
                         const std::vector<SceneMesh>& meshes, const Mat4& lightViewProjection,
                         GlMeshCache& meshCache, RenderStats& stats) {
    depth_->Use();
    depth_->Set("uLightViewProjection", lightViewProjection);
    // Nothing is filtered by transparency or castShadows here, so the batches passed in decide
    // what casts a shadow.
    for (const DrawBatch& batch : batches) {
        const GlMesh* gl = meshCache.Bind(*meshes[std::size_t(items[std::size_t(batch.first)].source)].drawn);
        if (!gl) continue;
        instances_.Attach(batch.first);
        glDrawElementsInstanced(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr, batch.count);
        ++stats.drawCalls;
        stats.shadowCasters += batch.count;
    }
}

}  // namespace bw
