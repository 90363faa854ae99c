/*
 * Draws the engine's cameras, then the overlay, and presents the result. Render gathers the scene,
 * and DrawFrame works out mesh placements once and runs DrawCamera for each camera, the first of
 * which may also redraw the shadow map. The gathered_, placed_ and items_ lists are refilled along
 * the way and point into live scene objects, so they must not be used after those objects die. The
 * picture goes straight to the window or to an offscreen target, and kept_ tells the screenshot
 * functions which target, if any, still holds it.
 */
#include "engine/render/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AppServices.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/FrameUniforms.h"
#include "engine/render/Frustum.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshPass.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/ParticlePass.h"
#include "engine/render/PngFile.h"
#include "engine/render/RasteriserThreads.h"
#include "engine/render/RenderScale.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/RenderWarmUp.h"
#include "engine/render/SeaPass.h"
#include "engine/render/SeaSurface.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/SkyPass.h"

namespace bw {
namespace {

constexpr long kFramesBetweenSweeps = 120;  // freeing GPU copies of dead assets now and then is enough

// A round dot fading to its edge: what particles look like without a texture of their own.
std::shared_ptr<Texture> SoftDot() {
    constexpr int kSide = 32;
    Image image{kSide, kSide, std::vector<std::uint8_t>(std::size_t(kSide) * kSide * 4, 255)};
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives -0.96875 and x = 16 gives 0.03125, so the
            // dot is symmetric about the middle of the image.
            const float dx = (float(x) + 0.5f) / kSide * 2 - 1, dy = (float(y) + 0.5f) / kSide * 2 - 1;
            const float fade = std::clamp(1 - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
            // Only alpha changes; the colour stays white so that it can be tinted. Squaring
            // softens the edge: halfway out, fade is 0.5 and alpha 63. The corners lie beyond
            // radius 1, where the clamp gives 0.
            image.rgba[std::size_t(y * kSide + x) * 4 + 3] = std::uint8_t(255 * fade * fade);
        }
    return std::make_shared<Texture>(std::move(image));
}

Vec3 Rgb(Color c, float scale = 1) {
    return {c.r * scale, c.g * scale, c.b * scale};
}

}  // namespace

// Returns null, with the reason logged, when the context is too old or a pass fails to build. The
// context must already be current. The version number is ten times the major plus the minor, so 33
// means 3.3.
std::unique_ptr<GlRenderer> GlRenderer::Create(Engine& engine, GlSurface& surface,
                                               GlRendererSettings settings) {
    if (!epoxy_is_desktop_gl() || epoxy_gl_version() < 33) {
        Log::Error("Renderer: OpenGL 3.3 is needed, the context offers " +
                   std::to_string(epoxy_gl_version()));
        return nullptr;
    }
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(engine, surface, settings));
    std::string error;
    if (!renderer->Build(error)) {
        Log::Error("Renderer: " + error);
        return nullptr;
    }
    const char* glRenderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    Log::Info(std::string("Renderer: OpenGL on ") + (glRenderer ? glRenderer : "an unnamed device"));
    return renderer;
}

GlRenderer::GlRenderer(Engine& engine, GlSurface& surface, GlRendererSettings settings)
    : engine_(engine), surface_(surface), settings_(settings), softDot_(SoftDot()) {}

GlRenderer::~GlRenderer() = default;

bool GlRenderer::Build(std::string& error) {
    // Left null, windowTarget_ sends frames to screenTarget_ instead.
    if (settings_.drawIntoWindow && surface_.HasDefaultFramebuffer()) windowTarget_ = RenderTarget::Window();
    screenTarget_ = std::make_unique<RenderTarget>();  // its pixels are only allocated when used
    scaledTarget_ = std::make_unique<RenderTarget>();
    shadowPass_ = std::make_unique<ShadowPass>(ShadowPassSettings{settings_.shadowMapTexels,
                                                                  settings_.shadowNearCascadeFraction,
                                                                  settings_.shadowFarCascadeMarginMetres});
    // Each pass is created only if the one before it succeeded. The last pointer therefore answers
    // for all five, and `error` is not overwritten by a later pass.
    meshPass_ = MeshPass::Create(error);
    if (meshPass_) seaPass_ = SeaPass::Create(error);
    if (seaPass_) skyPass_ = SkyPass::Create(error);
    if (skyPass_) particlePass_ = ParticlePass::Create(error);
    if (particlePass_) overlayPass_ = OverlayPass::Create(error);
    return overlayPass_ != nullptr;
}

Vec2 GlRenderer::ScreenSizePixels() const {
    const PixelSize size = surface_.DrawableSize();
    return {float(size.width), float(size.height)};
}

const Atmosphere& GlRenderer::CurrentAtmosphere() const {
    return gathered_.atmosphere ? *gathered_.atmosphere : defaultAtmosphere_;
}

void GlRenderer::Render(const Clock& clock) {
    // The count has to outlive the reset of the per-frame statistics, since the sweeps below are
    // timed by it.
    const long frames = stats_.frames + 1;
    stats_ = {};
    stats_.frames = frames;
    timeSeconds_ = clock.Time();
    surface_.Sync();
    const PixelSize screen = surface_.DrawableSize();
    // The overlay is emptied even though nothing is drawn, or its contents would pile up until the
    // window returns. A requested warm-up stays pending.
    if (screen.Empty()) {  // a minimised window
        overlay_.Clear();
        return;
    }
    const AppServices* services = engine_.GetSystem<AppServices>();
    const QualitySettings quality = services ? services->Quality() : QualitySettings{};
    // By the first frame the software rasteriser's threads have started and named themselves.
    if (!drewFrame_) SpreadRasteriserThreads();
    gathered_.Collect(engine_);
    RenderTarget& frameTarget = DrawFrame(screen, quality);
    // A window frame has to be copied before Present, because the back buffer's contents are
    // undefined after a swap. An offscreen frame stays intact in its own target, so keeping it
    // takes just a pointer; without a default framebuffer it is not copied anywhere.
    if (frameTarget.IsWindow()) {
        KeepWindowFrame(screen);
    } else {
        if (surface_.HasDefaultFramebuffer()) frameTarget.CopyTo(0, screen);
        kept_ = &frameTarget;
    }
    surface_.Present();
    drewFrame_ = true;
    if (frames % kFramesBetweenSweeps == 0) {
        meshes_.Sweep();
        surfaceTextures_.Sweep();
        overlayTextures_.Sweep();
    }
    // Runs after Present, so the frame on show is not touched by the warm-up's drawing.
    if (warmUpAsked_) WarmUp(screen, quality);
}

// Draws the gathered scene and the overlay, and returns the target holding the finished picture.
// Presenting is left to the caller, which is what lets WarmUp use the same path without showing
// anything.
RenderTarget& GlRenderer::DrawFrame(PixelSize screen, const QualitySettings& quality) {
    PlaceMeshes();
    // Stays false unless DrawShadowMap runs, so a frame without a shadow pass does not sample an
    // older map.
    shadowsThisFrame_ = false;

    RenderTarget& frameTarget = windowTarget_ ? *windowTarget_ : *screenTarget_;
    frameTarget.Resize(screen);
    const PixelSize sceneSize = ScaledRenderSize(screen, RenderScale());
    // When scaling leaves the size unchanged, the scene is drawn straight into the frame target
    // and the copy below is skipped. Otherwise it goes through scaledTarget_, while the overlay is
    // still drawn afterwards at full screen size.
    RenderTarget& sceneTarget = sceneSize == screen ? frameTarget : *scaledTarget_;
    sceneIntoWindow_ = sceneTarget.IsWindow();
    sceneTarget.Resize(sceneSize);
    sceneTarget.Bind();
    // glClear obeys both the scissor box and the depth mask, so leftovers of either would leave
    // part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (gathered_.cameras.empty() && !warnedNoCamera_)
        Log::Warning("Renderer: no active camera; the scene is not drawn");
    // Warns once for each stretch of frames without a camera; a frame that has one arms the
    // warning again.
    warnedNoCamera_ = gathered_.cameras.empty();
    for (std::size_t i = 0; i < gathered_.cameras.size(); ++i)
        DrawCamera(*gathered_.cameras[i], sceneTarget, i == 0, quality);
    if (&sceneTarget != &frameTarget) sceneTarget.CopyTo(frameTarget.Framebuffer(), screen);

    frameTarget.Bind();
    overlayPass_->Draw(overlay_, screen, overlayTextures_, stats_);
    overlay_.Clear();
    return frameTarget;
}

// Draws a made-up scene through the normal frame path and then puts the renderer's state back, so
// that the first use of the passes does not fall in a shown frame.
void GlRenderer::WarmUp(PixelSize screen, const QualitySettings& quality) {
    // Cleared before the early return, so a request is dropped when there is no window target
    // rather than tried again after each frame.
    warmUpAsked_ = false;
    // Into the window only: the shown frame is gone from it, and the next frame draws over all of
    // it, whereas an offscreen frame is the one kept for screenshots.
    if (!windowTarget_) return;
    const auto start = std::chrono::steady_clock::now();
    // DrawFrame adds to stats_, so the shown frame's numbers are set aside and restored below.
    const RenderStats shownFrame = stats_;
    SceneObject& scene = BuildWarmUpScene(engine_);
    gathered_.CollectUnder(scene);
    AddWarmUpOverlay(overlay_);
    DrawFrame(screen, quality);
    engine_.DestroyNow(scene);
    // Both lists still point at objects of the scene just destroyed.
    gathered_ = {};
    placed_.clear();
    shadowPass_->Forget();  // its tiles hold the warm-up's boxes
    stats_ = shownFrame;
    stats_.warmedUp = true;
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Log::Info("Renderer: warmed up in " + std::to_string(std::lround(ms)) + " ms");
}

// With keeping turned off, kept_ is null, which SaveScreenshot reports as an error once a frame
// has been drawn.
void GlRenderer::KeepWindowFrame(PixelSize screen) {
    kept_ = nullptr;
    if (!keepShownFrames_) return;
    screenTarget_->Resize(screen);
    windowTarget_->CopyTo(screenTarget_->Framebuffer(), screen);
    kept_ = screenTarget_.get();
}

// Builds the mesh list that all cameras of the frame share. Meshes without indices are left out,
// and `drawn` starts as the renderer's own mesh until ChooseDetails picks another. The entries
// hold addresses inside the renderers, not copies.
void GlRenderer::PlaceMeshes() {
    placed_.clear();
    for (const MeshRenderer* renderer : gathered_.meshes) {
        if (!renderer->mesh || renderer->mesh->Indices().empty()) continue;
        const Mat4 model = renderer->ModelMatrix();
        float axes[3];
        // The length of a matrix column is the scale along that axis. After sorting, the middle
        // one stands for the whole mesh: scales of 1, 10 and 2 give 2, so a single stretched axis
        // does not decide the level of detail.
        for (int axis = 0; axis < 3; ++axis)
            axes[axis] = Vec3{model.At(0, axis), model.At(1, axis), model.At(2, axis)}.Length();
        std::sort(axes, axes + 3);
        placed_.push_back(
            {renderer, model, renderer->mesh->LocalBounds().Transformed(model), axes[1], &renderer->mesh});
    }
}

// Overwrites the choice made for the previous camera, so it has to run again before each camera's
// items are listed.
void GlRenderer::ChooseDetails(Vec3 eye) {
    for (SceneMesh& m : placed_)
        m.drawn = &MeshAtDistance(m.renderer->mesh, m.worldBounds.DistanceTo(eye), m.scale);
}

void GlRenderer::FillLighting(FrameUniforms& frame) const {
    if (const DirectionalLight* light = gathered_.light) {
        frame.lightDirection = light->Direction();
        frame.lightColor = Rgb(light->color, light->intensity);
        frame.ambientColor = Rgb(light->ambientColor);
        frame.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
    } else {  // no light: surfaces show their own colour, the sun stays where a default sun would be
        // The direction still matters with a black light, because DrawCamera hands it to the sky.
        frame.lightDirection = Vec3{-0.4f, -0.6f, 0.7f}.Normalized();
        frame.lightColor = {0, 0, 0};
        frame.ambientColor = {1, 1, 1};
    }
    // A later camera also gets the first camera's shadow map and cascades. Without shadows the
    // cascade values are filled in all the same, but the shader returns before using them.
    frame.shadows = shadowsThisFrame_;
    const ShadowCascades& cascades = shadowPass_->Cascades();
    for (std::size_t i = 0; i < cascades.size(); ++i) {
        // Applied right to left: world to the cascade's clip space, then to its place in the
        // shared texture.
        frame.shadowTexture[i] = shadowPass_->Map().ClipToTexture(int(i)) * cascades[i].box.worldToClip;
        // One and a half texels, so the offset follows the cascade's resolution: texels of 0.04 m
        // give 0.06 m.
        frame.shadowNormalOffsetMetres[i] = 1.5f * cascades[i].box.texelMetres;
    }
    frame.shadowSplitDepthMetres = cascades[0].farDepth;
    frame.shadowEndDepthMetres = cascades[1].farDepth;
    frame.shadowMap = shadowPass_->Map().Texture();
    const Atmosphere& atmosphere = CurrentAtmosphere();
    frame.fog = atmosphere.fog;
    frame.fogColor = Rgb(atmosphere.fogColor);
    frame.fogStartMetres = atmosphere.fogStartMetres;
    frame.fogEndMetres = atmosphere.fogEndMetres;
}

// Needs gathered_.light to be set, which DrawCamera checks. It leaves depth, culling and winding
// state changed; DrawCamera sets those again before drawing surfaces.
void GlRenderer::DrawShadowMap(const FrameUniforms& frame, const Camera& camera, float aspect) {
    const DirectionalLight& light = *gathered_.light;
    ShadowView view;
    view.cameraPosition = frame.cameraPosition;
    view.cameraRotation = camera.transform().Rotation();
    view.verticalFovDegrees = camera.fieldOfViewDegrees;
    view.aspect = aspect;
    view.nearDistance = camera.nearClip;
    // No shadows are needed past the far plane: a light reaching 200 m with a far clip of 100 m
    // gives 100.
    view.shadowDistance = std::min(light.shadowDistanceMetres, camera.farClip);
    view.lightDirection = light.Direction();
    view.casterReachMetres = settings_.shadowCasterReachMetres;

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);  // keeps lit surfaces from shadowing themselves
    // Shadows fall as low as the lowest mesh or wave trough, no lower.
    float floorY = std::numeric_limits<float>::max();
    for (const SceneMesh& m : placed_) floorY = std::min(floorY, m.worldBounds.min.y);
    // abs allows for a negative wave height: a sea at y = 0 with 1.5 m waves lowers the floor to
    // -1.5.
    for (const SeaSurface* sea : gathered_.seas)
        floorY = std::min(floorY, sea->transform().Position().y - std::abs(sea->waveHeightMetres));
    shadowPass_->Draw(view, frame.view, floorY, placed_, *meshPass_, meshes_, stats_);
    // Left on, the offset would also shift the depths of the ordinary surfaces drawn next.
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsThisFrame_ = true;
}

// Draws one camera's view in a fixed order: shadow map, opaque surfaces, seas, sky, transparent
// surfaces, particles. The blended steps come last because they mix with what is already in the
// target.
void GlRenderer::DrawCamera(const Camera& camera, const RenderTarget& target, bool firstCamera,
                            const QualitySettings& quality) {
    const Rect viewport = camera.PixelViewport({float(target.Size().width), float(target.Size().height)});
    // Both edges are rounded, and the size is their difference, so neighbouring viewports meet
    // without a gap or overlap. Splitting 101 pixels at 50.5 gives 0 to 51 and 51 to 101.
    const int x = int(std::lround(viewport.x)), y = int(std::lround(viewport.y));
    const int w = int(std::lround(viewport.x + viewport.width)) - x,
              h = int(std::lround(viewport.y + viewport.height)) - y;
    if (w <= 0 || h <= 0) return;
    ++stats_.cameras;
    const float aspect = float(w) / float(h);
    FrameUniforms frame;
    frame.view = camera.ViewMatrix();
    frame.projection = camera.ProjectionMatrix(aspect);
    frame.viewProjection = frame.projection * frame.view;
    frame.cameraPosition = camera.transform().Position();
    frame.cameraForward = camera.transform().Forward();
    frame.timeSeconds = float(timeSeconds_);
    ChooseDetails(frame.cameraPosition);
    const DirectionalLight* light = gathered_.light;
    // Only the first camera decides about the shadow map. When it casts none, the pass forgets its
    // tiles; later cameras leave the map as it is.
    if (firstCamera && light && light->castShadows && quality.shadows)
        DrawShadowMap(frame, camera, aspect);
    else if (firstCamera)
        shadowPass_->Forget();
    FillLighting(frame);

    const Frustum view(frame.viewProjection);
    // A box this wide (metres) at one metre away spans smallestDrawnPixels on screen.
    const float smallestAtOneMetre = settings_.smallestDrawnPixels * 2 *
                                     std::tan(camera.fieldOfViewDegrees * 3.14159265f / 360) / float(h);
    items_.clear();
    for (int i = 0; i < int(placed_.size()); ++i) {
        const SceneMesh& m = placed_[std::size_t(i)];
        const float distance = Distance(m.worldBounds.Center(), frame.cameraPosition);
        // With a 60 degree field of view, 1080 rows and a limit of 2 pixels, smallestAtOneMetre is
        // about 0.0021, so at 100 m a box with a diagonal under about 0.21 m is skipped.
        if (!view.Intersects(m.worldBounds) ||
            m.worldBounds.Size().Length() < smallestAtOneMetre * distance) {
            ++stats_.meshesCulled;
            continue;
        }
        // A renderer without a material counts as opaque. The last value stored for the item tells
        // whether any of its box can reach past the fog's start.
        const Material* material = m.renderer->material.get();
        const bool transparent = material && material->transparent;
        // Opaque surfaces go by their nearest point, so a long deck under the camera is drawn
        // before what it hides; blending goes by centres.
        items_.push_back(
            {m.drawn->get(), material, transparent,
             transparent ? distance : m.worldBounds.DistanceTo(frame.cameraPosition), i,
             frame.fog && m.worldBounds.FarthestDistanceTo(frame.cameraPosition) > frame.fogStartMetres});
    }
    // One plan serves both DrawSurfaces calls below, the first for opaque items and the second for
    // transparent ones.
    const std::vector<DrawBatch> batches = PlanDrawBatches(items_);
    meshPass_->Prepare(items_, placed_);

    // Bound again because the shadow pass draws into its own map.
    target.Bind();
    glViewport(x, y, w, h);
    // The viewport does not limit glClear, but the scissor box does; without it a second camera's
    // clear would wipe the first one's picture.
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    if (camera.clear == CameraClear::SolidColor) {
        glClearColor(camera.clearColor.r, camera.clearColor.g, camera.clearColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);  // the sky covers every pixel left uncovered
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view flips Z (see Mat4), so faces wound per Mesh's rule come out clockwise
    glDisable(GL_BLEND);

    const int halvings = quality.textureLimit;
    meshPass_->DrawSurfaces(items_, batches, false, placed_, frame, meshes_, surfaceTextures_, halvings,
                            stats_);
    for (const SeaSurface* sea : gathered_.seas) {
        stats_.drawCalls += seaPass_->Draw(*sea, frame, meshes_, surfaceTextures_, halvings);
    }
    // Drawn after the solid surfaces, so it fills just the pixels they left open, and before the
    // blended ones, which need it behind them.
    if (camera.clear == CameraClear::Sky) {
        skyPass_->Draw(frame, CurrentAtmosphere(), -frame.lightDirection);
        ++stats_.drawCalls;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still tested against the solid depths, but they write none, so they
    // cannot hide one another or the particles.
    glDepthMask(GL_FALSE);
    meshPass_->DrawSurfaces(items_, batches, true, placed_, frame, meshes_, surfaceTextures_, halvings,
                            stats_);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    particlePass_->Draw(gathered_.particles, frame, surfaceTextures_, halvings,
                        surfaceTextures_.Get(softDot_), stats_);
    glDisable(GL_SCISSOR_TEST);
}

// Gives an empty image when no frame was kept.
Image GlRenderer::CaptureFrame() const {
    return kept_ ? kept_->ReadColor() : Image{};
}

bool GlRenderer::SaveScreenshot(const std::filesystem::path& file) {
    // Before the first frame kept_ is null as well; that case passes on with an empty image and is
    // left to SavePng.
    if (drewFrame_ && !kept_) {
        Log::Error("Screenshot: the frame went straight to the window and was not kept (KeepShownFrames)");
        return false;
    }
    std::string error;
    if (!SavePng(CaptureFrame(), file, error)) {
        Log::Error("Screenshot: " + error);
        return false;
    }
    Log::Info("Screenshot written to " + file.string());
    return true;
}

}  // namespace bw
