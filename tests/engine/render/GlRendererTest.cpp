// The OpenGL path end to end: a scene with sky, sea, lit meshes with a shadow and overlay quads is
// drawn and regions of the picture are checked. Runs wherever an OpenGL 3.3 context can be made.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/RecordingServices.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/render/SeaSurface.h"
#include "tests/engine/render/GlTestSurface.h"

namespace bw::test {
namespace {

constexpr PixelSize kScreen{320, 180};

struct Rgb {
    int r, g, b;
    int Brightness() const { return r + g + b; }
};

class GlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string whyNot;
        surface = OpenTestSurface(kScreen, whyNot);
        if (!surface) GTEST_SKIP() << whyNot;
        Start();
    }

    /// A fresh engine with its renderer on `surface`, and the scene.
    void Start(GlRendererSettings settings = {}) {
        engine = std::make_unique<Engine>();
        services = &engine->AddSystem(std::make_unique<RecordingServices>());
        auto created = GlRenderer::Create(*engine, *surface, settings);
        ASSERT_NE(created, nullptr);
        renderer = &engine->AddSystem(std::move(created));
        BuildScene();
    }

    void BuildScene() {
        SceneObject& eye = engine->CreateObject("Camera");
        eye.transform().SetPosition({0, 4, -12});
        eye.transform().LookAt({0, 0, 10});
        camera = &eye.Add<Camera>();

        air = &engine->CreateObject("Air").Add<Atmosphere>();
        air->skyTopColor = {0.9f, 0.1f, 0.1f, 1};
        air->skyHorizonColor = {0.9f, 0.2f, 0.1f, 1};
        air->fog = false;

        SeaSurface& sea = engine->CreateObject("Sea").Add<SeaSurface>();
        sea.deepColor = {0.05f, 0.6f, 0.1f, 1};
        sea.shallowColor = {0.05f, 0.7f, 0.15f, 1};
        sea.waveHeightMetres = 0.02f;

        SceneObject& sun = engine->CreateObject("Sun");
        sun.transform().LookAt(sunDirection);
        DirectionalLight& light = sun.Add<DirectionalLight>();
        light.color = {1, 1, 1, 1};
        light.ambientColor = {0.3f, 0.3f, 0.3f, 1};
        light.shadowStrength = 1;

        auto grey = std::make_shared<Material>();
        grey->color = {0.8f, 0.8f, 0.8f, 1};
        platform = &AddMesh("Platform", MeshShapes::Box({16, 1, 16}), grey, {0, 0, 10});
        tower = &AddMesh("Tower", MeshShapes::Box({2, 6, 2}), grey, towerCentre);
        ball = &AddMesh("Ball", MeshShapes::Sphere(1), grey, {-4, 1.5f, 14});
        post = &AddMesh("Post", MeshShapes::Cylinder(0.5f, 2), grey, {-5, 1.5f, 6});

        OverlayQuad plain;
        plain.screenRect = {20, 20, 60, 40};
        plain.color = {1, 0, 1, 1};
        OverlayQuad textured;
        textured.screenRect = {100, 20, 40, 40};
        textured.texture = std::make_shared<Texture>(Image{2, 2, std::vector<std::uint8_t>(16, 255)});
        textured.color = {0, 1, 1, 1};
        overlay = {plain, textured};
    }

    SceneObject& AddMesh(const char* name, std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material,
                         Vec3 at) {
        SceneObject& o = engine->CreateObject(name);
        o.transform().SetPosition(at);
        MeshRenderer& r = o.Add<MeshRenderer>();
        r.mesh = std::move(mesh);
        r.material = std::move(material);
        return o;
    }

    /// Draws one frame with the overlay quads and returns the picture.
    Image DrawFrame() {
        for (const OverlayQuad& q : overlay) renderer->Overlay().Add(q);
        engine->RunFrame(1.0 / 60);
        return renderer->CaptureFrame();
    }

    static Rgb At(const Image& image, Vec2 pixelBottomLeft) {
        const int x = int(pixelBottomLeft.x), y = image.height - 1 - int(pixelBottomLeft.y);
        const std::size_t i = (std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4;
        return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2]};
    }

    Vec2 PixelOf(Vec3 world) const {
        const Vec3 p = camera->WorldToScreenPoint(world, {float(kScreen.width), float(kScreen.height)});
        return {p.x, p.y};
    }

    // Where the line from the tower's middle along the light meets the platform's top (y = 0.5).
    Vec3 ShadowPoint() const {
        const Vec3 d = sunDirection.Normalized();
        return towerCentre + d * ((0.5f - towerCentre.y) / d.y);
    }

    const Vec3 sunDirection{0.6f, -1.0f, 0.2f};
    const Vec3 towerCentre{2, 3.5f, 10};
    const Vec3 litPoint{-3, 0.5f, 5};  // platform top, away from the shadows
    const Vec3 seaPoint{0, 0, -3};     // between the camera and the platform

    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<Engine> engine;
    RecordingServices* services = nullptr;
    GlRenderer* renderer = nullptr;
    Camera* camera = nullptr;
    Atmosphere* air = nullptr;
    SceneObject *platform = nullptr, *tower = nullptr, *ball = nullptr, *post = nullptr;
    std::vector<OverlayQuad> overlay;
};

TEST_F(GlRendererTest, DrawsSkySeaLitShadowedMeshesAndOverlay) {
    const Image frame = DrawFrame();
    ASSERT_EQ(frame.width, kScreen.width);
    ASSERT_EQ(frame.height, kScreen.height);

    const Rgb sky = At(frame, {kScreen.width / 2.0f, kScreen.height - 3.0f});
    EXPECT_GT(sky.r, 180);
    EXPECT_LT(sky.g, 90) << "sky above the horizon";
    const Rgb sea = At(frame, PixelOf(seaPoint));
    EXPECT_GT(sea.g, 2 * sea.r) << "sea below the horizon";
    EXPECT_GT(sea.g, 2 * sea.b);

    const Rgb lit = At(frame, PixelOf(litPoint)), shadow = At(frame, PixelOf(ShadowPoint()));
    EXPECT_GT(lit.Brightness(), 400) << "the platform faces the light";
    EXPECT_LT(shadow.Brightness(), lit.Brightness() / 2) << "the tower's shadow lies on it";

    const Rgb magenta = At(frame, {50, 40}), cyan = At(frame, {120, 40});
    EXPECT_NEAR(magenta.r, 255, 2);
    EXPECT_NEAR(magenta.g, 0, 2);
    EXPECT_NEAR(magenta.b, 255, 2);
    EXPECT_NEAR(cyan.r, 0, 2);
    EXPECT_NEAR(cyan.g, 255, 2);
    EXPECT_NEAR(cyan.b, 255, 2);
    EXPECT_TRUE(renderer->Overlay().Quads().empty()) << "drawn, then cleared";
    EXPECT_GT(renderer->Stats().shadowCasters, 0);
    EXPECT_EQ(renderer->Stats().overlayQuads, 2);
}

TEST_F(GlRendererTest, QualityWithoutShadowsLightsTheShadowedGround) {
    services->SetQuality({.textureLimit = 0, .shadows = false});
    const Image frame = DrawFrame();
    const Rgb lit = At(frame, PixelOf(litPoint)), unshadowed = At(frame, PixelOf(ShadowPoint()));
    EXPECT_NEAR(unshadowed.Brightness(), lit.Brightness(), 30);
    EXPECT_EQ(renderer->Stats().shadowCasters, 0);
}

// Meshes that lie short of the fog's start are drawn without it: one that reaches past it (the
// platform, from 16 m to 28 m away) still fogs its far end, as the far water does.
TEST_F(GlRendererTest, FogCoversWhatLiesPastItsStartAndNothingNearer) {
    air->fog = true;
    air->fogColor = {0, 0, 1, 1};
    air->fogStartMetres = 20;
    air->fogEndMetres = 21;
    const Image frame = DrawFrame();
    struct Case {
        const char* what;
        Vec3 at;
        bool fogged;
    };
    for (const Case& c : {Case{"the platform's near end", {-3, 0.5f, 4}, false},
                          Case{"the platform's far end", {-3, 0.5f, 16}, true},
                          Case{"the water near the eye", seaPoint, false},
                          Case{"the water beyond the platform", {7, 0, 30}, true}}) {
        const Rgb seen = At(frame, PixelOf(c.at));
        const bool fogBlue = seen.b > 240 && seen.r < 15 && seen.g < 15;
        EXPECT_EQ(fogBlue, c.fogged) << c.what << ": " << seen.r << " " << seen.g << " " << seen.b;
    }
}

TEST_F(GlRendererTest, StillShadowMapIsKeptAndDrawnAgainWhenACasterMoves) {
    const Image first = DrawFrame();
    const Image still = DrawFrame();
    EXPECT_EQ(renderer->Stats().shadowCasters, 0) << "nothing moved: both tiles kept";
    const Rgb lit = At(still, PixelOf(litPoint));
    EXPECT_LT(At(still, PixelOf(ShadowPoint())).Brightness(), lit.Brightness() / 2)
        << "the kept shadow still lies";

    const Vec3 moved{-3, 3.5f, 12};
    tower->transform().SetPosition(moved);
    const Image after = DrawFrame();
    EXPECT_GT(renderer->Stats().shadowCasters, 0);
    EXPECT_GT(At(after, PixelOf(ShadowPoint())).Brightness(), lit.Brightness() / 2 + 30)
        << "the old shadow is gone with the tower";
}

TEST_F(GlRendererTest, MeshAboveTheViewShadowsTheSeaBelowIt) {
    for (SceneObject* o : {platform, tower, ball, post}) o->SetActive(false);
    // Out of the picture above its top edge; its shadow falls on the sea 26 m ahead, with no mesh
    // down there to say how low shadows reach.
    const Vec3 shadowed{0, 0, 14}, lit{6, 0, 14};
    const Vec3 d = sunDirection.Normalized();
    AddMesh("Cloud", MeshShapes::Box({4, 1, 4}), std::make_shared<Material>(), shadowed - d * (30 / -d.y));
    const Image frame = DrawFrame();
    EXPECT_LT(At(frame, PixelOf(shadowed)).Brightness() + 40, At(frame, PixelOf(lit)).Brightness());
}

TEST_F(GlRendererTest, FarMeshesDrawTheirCoarserDetailAndMeshesWithoutDetailDrawAsTheyAre) {
    auto fine = MeshShapes::Sphere(1, 24, 16);
    auto coarse = MeshShapes::Sphere(1, 6, 4);
    fine->SetDetails({{30, coarse}});
    auto plain = std::make_shared<Material>();
    SceneObject& globe = AddMesh("Detailed", fine, plain, {0, 2, 0});
    auto trianglesWith = [&](Vec3 globeAt) {
        globe.transform().SetPosition(globeAt);
        DrawFrame();
        return renderer->Stats().trianglesDrawn;
    };
    const int near = trianglesWith({0, 2, 10}), far = trianglesWith({0, 2, 60});
    EXPECT_EQ(near - far, fine->TriangleCount() - coarse->TriangleCount());
    globe.transform().SetLocalScale({3, 3, 3});  // three times the size: fine out to 90 m
    EXPECT_EQ(trianglesWith({0, 2, 60}), near);
    globe.Get<MeshRenderer>()->mesh = MeshShapes::Sphere(1, 24, 16);  // no details
    globe.transform().SetLocalScale({1, 1, 1});
    EXPECT_EQ(trianglesWith({0, 2, 60}), near);
}

TEST_F(GlRendererTest, HalfRenderScaleKeepsTheOverlaySharpAndTheSceneInPlace) {
    renderer->SetRenderScale(0.5f);
    const Image frame = DrawFrame();
    EXPECT_GT(At(frame, {kScreen.width / 2.0f, kScreen.height - 3.0f}).r, 180);
    EXPECT_GT(At(frame, PixelOf(seaPoint)).g, 120);
    const Rgb edge = At(frame, {20.5f, 20.5f});  // the quad's first pixel, exactly
    EXPECT_NEAR(edge.r, 255, 2);
    EXPECT_NEAR(edge.g, 0, 2);
}

// The sun's disc and glow are only worked out while they can reach the view: looking at the sun it
// shows, and with the sun 5° above the view's top edge its glow still brightens the edge.
TEST_F(GlRendererTest, SunShowsInViewAndItsGlowReachesInFromJustPastTheEdge) {
    const Vec3 towardSun = -sunDirection.Normalized(), eye = camera->transform().Position();
    camera->transform().LookAt(eye + towardSun);
    const Rgb sun = At(DrawFrame(), PixelOf(eye + towardSun * 100));
    EXPECT_GT(sun.g, 220);  // the sun's colour, where the sky around it is red
    EXPECT_GT(sun.b, 180);

    const float pitch = std::asin(towardSun.y) - (camera->fieldOfViewDegrees / 2 + 5) * 3.14159265f / 180;
    const Vec3 across = Vec3{towardSun.x, 0, towardSun.z}.Normalized();
    camera->transform().LookAt(eye + across * std::cos(pitch) + Vec3::Up() * std::sin(pitch));
    const Vec2 topEdge{kScreen.width / 2.0f, kScreen.height - 2.0f};
    const Rgb glowing = At(DrawFrame(), topEdge);
    air->sunDiscDegrees = 0;  // hides the disc and its glow
    const Rgb plain = At(DrawFrame(), topEdge);
    EXPECT_GT(glowing.g, plain.g + 20);
}

// A glyph page gains glyphs after its first upload: only the part said to change is sent again,
// which the test shows by also changing a pixel outside it, which the screen must not show until
// the texture is replaced whole.
TEST_F(GlRendererTest, TextureEditedInPartUploadsThatPartAndKeepsTheRest) {
    auto texture = overlay[1].texture;               // 2 x 2 white, drawn cyan over x 100-140, y 20-60
    const Vec2 topLeft{110, 50}, topRight{130, 50};  // the centres of its top texels
    DrawFrame();
    Image& pixels = texture->EditPixels({1, 0, 1, 1});
    std::fill_n(pixels.rgba.begin(), 3, 0);      // top left: outside the rectangle said to change
    std::fill_n(pixels.rgba.begin() + 4, 3, 0);  // top right: inside it
    const Image edited = DrawFrame();
    EXPECT_LT(At(edited, topRight).g, 60);  // filtering blends in a little of its neighbour
    EXPECT_GT(At(edited, topLeft).g, 200) << "the rest of the texture was not sent again";

    texture->SetPixels(Image(pixels));
    EXPECT_LT(At(DrawFrame(), topLeft).g, 60) << "replaced whole, sent whole";
}

// A fresh glyph page is made on the GPU with only its glyphs sent; one added later is drawn too.
TEST_F(GlRendererTest, TextureDrawnOnlyWhereEditedIsSentItsEditedParts) {
    auto page = std::make_shared<Texture>(Image{2, 2, std::vector<std::uint8_t>(16, 255)});
    page->SetDrawnOnlyWhereEdited();
    page->EditPixels({1, 0, 1, 1});
    overlay[1].texture = page;
    const Vec2 topLeft{110, 50}, topRight{130, 50};
    EXPECT_GT(At(DrawFrame(), topRight).g, 200);
    page->EditPixels({0, 0, 1, 1});
    const Image later = DrawFrame();
    EXPECT_GT(At(later, topLeft).g, 200);
    EXPECT_GT(At(later, topRight).g, 200);
}

TEST_F(GlRendererTest, WithoutAWindowThereIsNoWarmUpAndTheKeptFrameStays) {
    renderer->WarmUpAfterNextFrame();
    LogCapture log;
    const Image shown = DrawFrame();
    EXPECT_FALSE(log.Contains("warmed up")) << "an offscreen frame is the one screenshots read";
    const Image kept = renderer->CaptureFrame();
    EXPECT_EQ(shown.rgba, kept.rgba);
}

TEST_F(GlRendererTest, ScreenshotIsAPngOfTheLastFrame) {
    const Image frame = DrawFrame();
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "breakwater-render-test.png";
    ASSERT_TRUE(renderer->SaveScreenshot(file));
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(w, kScreen.width);
    EXPECT_EQ(h, kScreen.height);
    EXPECT_TRUE(std::equal(frame.rgba.begin(), frame.rgba.end(), pixels));
    stbi_image_free(pixels);
    std::filesystem::remove(file);
}

// The same scene in a hidden window (on SDL's offscreen driver where there is no display).
class GlRendererWindowTest : public GlRendererTest {
protected:
    void SetUp() override {
        WindowSettings settings;
        settings.size = {kScreen.width, kScreen.height};
        settings.visible = false;
        settings.vSyncCount = 0;
        std::string whyNot;
        surface = Window::Open(settings, whyNot);
        if (!surface) GTEST_SKIP() << whyNot;
        Start();
    }

    static int PixelsApart(const Image& a, const Image& b) {
        int apart = 0;
        for (std::size_t i = 0; i < a.rgba.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > 1) {
                    ++apart;
                    break;
                }
        return apart;
    }
};

TEST_F(GlRendererWindowTest, FullScaleDrawsStraightIntoTheWindowTheSamePictureAsACopy) {
    renderer->KeepShownFrames(true);
    const Image direct = DrawFrame();
    EXPECT_TRUE(renderer->DrewSceneIntoWindow());
    renderer->SetRenderScale(0.5f);
    const Image scaled = DrawFrame();
    EXPECT_FALSE(renderer->DrewSceneIntoWindow())
        << "below full scale the scene is drawn smaller and stretched";
    EXPECT_GT(At(scaled, {kScreen.width / 2.0f, kScreen.height - 3.0f}).r, 180) << "sky";
    EXPECT_NEAR(At(scaled, {20.5f, 20.5f}).r, 255, 2) << "the overlay, sharp, on top";

    Start({.drawIntoWindow = false});
    renderer->KeepShownFrames(true);
    const Image copied = DrawFrame();
    EXPECT_FALSE(renderer->DrewSceneIntoWindow());
    ASSERT_EQ(direct.rgba.size(), copied.rgba.size());
    EXPECT_EQ(PixelsApart(direct, copied), 0);
}

TEST_F(GlRendererWindowTest, WarmUpBehindAShownFrameLeavesTheSceneAndTheNextFramesAsTheyWere) {
    renderer->KeepShownFrames(true);
    const Image coldFirst = DrawFrame();
    const int coldDrawCalls = renderer->Stats().drawCalls;
    const Image coldSecond = DrawFrame();

    Start();
    renderer->KeepShownFrames(true);
    const std::size_t objects = engine->scenes().ActiveScene().Roots().size();
    renderer->WarmUpAfterNextFrame();
    LogCapture log;
    const Image first = DrawFrame();
    ASSERT_TRUE(log.Contains("Renderer: warmed up in"));
    EXPECT_EQ(engine->scenes().ActiveScene().Roots().size(), objects) << "the warm-up's scene is gone";
    EXPECT_EQ(PixelsApart(first, coldFirst), 0) << "the frame shown before the warm-up";
    EXPECT_EQ(renderer->Stats().drawCalls, coldDrawCalls) << "the frame's figures leave the warm-up out";
    const Image second = DrawFrame();
    EXPECT_EQ(PixelsApart(second, coldSecond), 0) << "shadows, sea, sky, meshes and overlay as without it";
}

TEST_F(GlRendererWindowTest, ScreenshotOfAFrameNotKeptFailsWithAReason) {
    EXPECT_TRUE(DrawFrame().Empty()) << "the frame went to the window and nothing kept it";
    LogCapture log;
    EXPECT_FALSE(renderer->SaveScreenshot(std::filesystem::temp_directory_path() / "breakwater-never.png"));
    EXPECT_TRUE(log.Contains("not kept"));
}

}  // namespace
}  // namespace bw::test
