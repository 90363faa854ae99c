#include "engine/render/RenderWarmUp.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SeaSurface.h"

namespace bw {
namespace {

const Vec3 kTowardTheSun = Vec3{0, 0.2f, 1}.Normalized();  // low ahead of the first camera

std::shared_ptr<Texture> WhiteTexture(int width, int height) {
    return std::make_shared<Texture>(
        Image{width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height) * 4, 255)});
}

// A camera two metres above the sea looking along `forward` (slightly down, so the sea is in view
// too), with everything it has to draw a few metres ahead of it.
void AddView(Engine& engine, SceneObject& root, Vec3 forward, int depth,
             const std::shared_ptr<Texture>& texture) {
    SceneObject& eye = engine.CreateObject("Warm-up camera", &root);
    eye.transform().SetPosition({0, 2, 0});
    eye.transform().LookAt(eye.transform().Position() + forward + Vec3{0, -0.15f, 0});
    Camera& camera = eye.Add<Camera>();
    camera.depth = depth;
    camera.viewportSize = {0.05f, 0.05f};  // the picture is never shown: only its draws count

    const std::shared_ptr<Mesh> box = MeshShapes::Box({1, 1, 1});
    int placed = 0;
    for (bool textured : {false, true})
        for (bool unlit : {false, true})
            for (bool transparent : {false, true}) {
                auto material = std::make_shared<Material>();
                material->color = {1, 1, 1, transparent ? 0.5f : 1.0f};
                material->texture = textured ? texture : nullptr;
                material->unlit = unlit;
                material->transparent = transparent;
                // Meshes that reach past the fog's start have programs of their own: each material
                // comes twice, on a box near the camera and on a beam above it out past the fog's
                // start (both views look along z).
                for (const float length : {1.0f, 240.0f}) {
                    SceneObject& o = engine.CreateObject("Warm-up box", &root);
                    o.transform().SetPosition(forward * 8 +
                                              Vec3{float(placed) - 3.5f, length > 1 ? 4.0f : 1.0f, 0});
                    o.transform().SetLocalScale({1, 1, length});
                    MeshRenderer& renderer = o.Add<MeshRenderer>();
                    renderer.mesh = box;
                    renderer.material = material;
                }
                ++placed;
            }
    for (bool additive : {false, true}) {
        SceneObject& o = engine.CreateObject("Warm-up particles", &root);
        o.transform().SetPosition(forward * 6 + Vec3{additive ? 1.0f : -1.0f, 2, 0});
        ParticleSystem& particles = o.Add<ParticleSystem>();
        particles.additive = additive;
        particles.Emit(1);
    }
}

}  // namespace

SceneObject& BuildWarmUpScene(Engine& engine) {
    SceneObject& root = engine.CreateObject("Renderer warm-up");
    SceneObject& sun = engine.CreateObject("Warm-up sun", &root);
    sun.transform().LookAt(-kTowardTheSun);
    sun.Add<DirectionalLight>().castShadows = true;
    Atmosphere& air = root.Add<Atmosphere>();
    // The sea is drawn in rings: shadowed up to the shadow distance, then lit, then past the fog's
    // end in the fog's colour; all three are in view.
    air.fog = true;
    air.fogStartMetres = 100;
    air.fogEndMetres = 150;
    const std::shared_ptr<Texture> texture = WhiteTexture(2, 2);
    root.Add<SeaSurface>();
    engine.CreateObject("Warm-up textured sea", &root).Add<SeaSurface>().texture = texture;
    AddView(engine, root, {0, 0, 1}, 0, texture);
    AddView(engine, root, {0, 0, -1}, 1, texture);
    return root;
}

void AddWarmUpOverlay(OverlayList& overlay) {
    OverlayQuad quad;
    quad.screenRect = {0, 0, 2, 2};
    quad.color = {1, 1, 1, 0.5f};
    overlay.Add(quad);
    // Whether each side is a power of two is part of a texture's sampling code (glyph pages are,
    // pictures mostly are not, or in one direction only).
    for (int width : {4, 3})
        for (int height : {4, 3}) {
            quad.texture = WhiteTexture(width, height);
            overlay.Add(quad);
        }
}

}  // namespace bw
