#pragma once
// The OpenGL 3.3 renderer. Each frame, for every camera in depth order: the shadow map (first
// camera only), opaque meshes in instanced batches, the sea, the sky behind them, then transparent
// meshes and particles; the scene is drawn at the render scale and stretched to the screen, the
// 2D overlay goes on top at full resolution, and the frame is shown. Where the surface is a window,
// all of it is drawn straight into the window's framebuffer. docs/rendering.md has more.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Atmosphere.h"
#include "engine/render/DrawBatches.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlSurface.h"
#include "engine/render/GlTextureCache.h"
#include "engine/render/RenderGather.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneMesh.h"

namespace bw {

class Camera;
class MeshPass;
class OverlayPass;
class ParticlePass;
class RenderTarget;
class SeaPass;
class ShadowPass;
class SkyPass;
struct FrameUniforms;
struct QualitySettings;

struct GlRendererSettings {
    int shadowMapTexels = 1024;  // side of each shadow cascade's square tile of the shadow map
    // Where the near shadow cascade ends, as a fraction of the light's shadow distance: it holds
    // what the chase camera sees up close (the car, the deck around it, the nearest pillars).
    float shadowNearCascadeFraction = 0.25f;
    float shadowCasterReachMetres = 100.0f;  // how far towards the light shadow casters are caught
    // Off: a window's frames are drawn offscreen and copied into it, as on a surface without one
    // (costs a full-screen copy a frame; for comparing the two).
    bool drawIntoWindow = true;
    // Room the far cascade's tile is drawn with, so it is kept while the view moves less than this.
    float shadowFarCascadeMarginMetres = 4.0f;
    // Meshes whose box would come out narrower than this on screen are not drawn (nor cast).
    float smallestDrawnPixels = 1.0f;
};

class GlRenderer final : public Renderer {
public:
    /// Draws `engine`'s scenes into `surface`, whose context must be current; both outlive the
    /// renderer. Null (logged) when the context is older than OpenGL 3.3 or a shader does not build.
    static std::unique_ptr<GlRenderer> Create(Engine& engine, GlSurface& surface,
                                              GlRendererSettings settings = {});
    ~GlRenderer() override;

    void Render(const Clock& clock) override;
    Vec2 ScreenSizePixels() const override;
    bool SaveScreenshot(const std::filesystem::path& file) override;
    /// The last frame as shown, rows from the top; empty before the first frame, and when frames
    /// go straight into a window without KeepShownFrames.
    Image CaptureFrame() const;
    /// Whether the last frame's scene was drawn straight into the window's framebuffer (a window
    /// that allows it, at full render scale).
    bool DrewSceneIntoWindow() const { return sceneIntoWindow_; }

private:
    GlRenderer(Engine& engine, GlSurface& surface, GlRendererSettings settings);
    bool Build(std::string& error);
    /// Draws what gathered_ holds and the overlay; returns the target that holds the frame.
    RenderTarget& DrawFrame(PixelSize screen, const QualitySettings& quality);
    /// Draws the warm-up scene (RenderWarmUp.h) into the window behind the frame just shown.
    void WarmUp(PixelSize screen, const QualitySettings& quality);
    void PlaceMeshes();
    /// With KeepShownFrames, copies the frame drawn in the window to where CaptureFrame reads it.
    void KeepWindowFrame(PixelSize screen);
    /// Picks each mesh's detail for the camera at `eye`.
    void ChooseDetails(Vec3 eye);
    void DrawCamera(const Camera& camera, const RenderTarget& target, bool firstCamera,
                    const QualitySettings& quality);
    void DrawShadowMap(const FrameUniforms& frame, const Camera& camera, float aspect);
    void FillLighting(FrameUniforms& frame) const;
    const Atmosphere& CurrentAtmosphere() const;

    Engine& engine_;
    GlSurface& surface_;
    GlRendererSettings settings_;
    RenderGather gathered_;
    std::vector<SceneMesh> placed_;  // gathered_.meshes placed for this frame
    Atmosphere defaultAtmosphere_;   // for scenes without one
    double timeSeconds_ = 0;
    std::vector<DrawItem> items_;    // reused every camera
    bool shadowsThisFrame_ = false;  // the shadow map holds this frame's casters

    GlMeshCache meshes_;
    GlTextureCache surfaceTextures_{TextureUse::Surface};
    GlTextureCache overlayTextures_{TextureUse::Overlay};
    std::shared_ptr<Texture> softDot_;
    std::unique_ptr<RenderTarget> windowTarget_;  // the window's framebuffer, when it can be drawn into
    std::unique_ptr<RenderTarget> screenTarget_;  // else the frame at full resolution, overlay included
    std::unique_ptr<RenderTarget> scaledTarget_;  // the scene below full render scale
    const RenderTarget* kept_ = nullptr;          // where the last frame can be read, if anywhere
    bool sceneIntoWindow_ = false;
    bool drewFrame_ = false;
    std::unique_ptr<ShadowPass> shadowPass_;
    std::unique_ptr<MeshPass> meshPass_;
    std::unique_ptr<SeaPass> seaPass_;
    std::unique_ptr<SkyPass> skyPass_;
    std::unique_ptr<ParticlePass> particlePass_;
    std::unique_ptr<OverlayPass> overlayPass_;
    bool warnedNoCamera_ = false;
};

}  // namespace bw
