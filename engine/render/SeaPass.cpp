#include "engine/render/SeaPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "engine/render/GlslSource.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SeaRings.h"

namespace bw {
namespace {

// The ring mesh's inner edge lies on the unit square, its outer edge on the square twice as large;
// each edge is placed at its half-side in metres (uInner, uOuter) around the camera. Both rings
// that share an edge work its vertices out alike, so no crack opens between them.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uSeaCentre;
uniform float uInner;
uniform float uOuter;
out vec3 vWorldPosition;
out vec3 vShadowNear;
out vec3 vShadowFar;
void main() {
    bool outer = max(abs(aPosition.x), abs(aPosition.z)) > 1.5;
    vec2 across = outer ? aPosition.xz * 0.5 : aPosition.xz;
    vec2 xz = uSeaCentre.xz + across * (outer ? uOuter : uInner);
    vec3 world = vec3(xz.x, uSeaCentre.y, xz.y);
    vWorldPosition = world;
    ShadowPositions(world, vec3(0.0, 1.0, 0.0), vShadowNear, vShadowFar);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kFragment = R"(
uniform float uTime;
uniform vec3 uWaves[3];  // per wave: its direction × wave number, and its phase now (see WaveUniforms)
uniform float uWaveSlope;
uniform vec4 uDeepColor;
uniform vec4 uShallowColor;
uniform sampler2D uTexture;
uniform float uTileMetres;
uniform vec2 uScroll;
in vec3 vWorldPosition;
in vec3 vShadowNear;
in vec3 vShadowFar;
out vec4 fragColor;

// cos within about 0.001 for any angle, from a parabola through the half turn and one correction:
// a third of what the rasteriser's own cos costs for every pixel, and a difference no normal shows.
float WaveCos(float angle) {
    float x = fract(angle * 0.15915494 + 0.75) * 6.2831853 - 3.1415927;  // sin(x) = cos(angle), x in [-pi, pi)
    float y = x * (1.2732395 - 0.40528473 * abs(x));
    return y * (0.775 + 0.225 * abs(y));
}

// The waves' slopes at p; what depends only on the waves and the time comes in uWaves.
vec3 WaveNormal(vec2 p, float distanceMetres) {
    const vec2 directions[3] = vec2[3](vec2(1.0, 0.0), vec2(0.6, 0.8), vec2(-0.45, 0.89));
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 3; ++i) slope += directions[i] * WaveCos(dot(uWaves[i].xy, p) - uWaves[i].z);
    slope *= uWaveSlope / (1.0 + distanceMetres / 25.0);  // far waves would only shimmer below a pixel
    return normalize(vec3(-slope.x, 1.0, -slope.y));
}

// x^120 as x^64 x^32 x^16 x^8: pow() would cost a logarithm and an exponential for every pixel.
float Power120(float x) {
    float x8 = x * x;
    x8 *= x8;
    x8 *= x8;
    float x16 = x8 * x8, x32 = x16 * x16;
    return x32 * x32 * x32 * x16 * x8;
}

void main() {
    vec3 toEye = uCameraPosition - vWorldPosition;
    float distanceMetres = length(toEye);
    toEye /= max(distanceMetres, 0.001);
    vec3 n = WaveNormal(vWorldPosition.xz, distanceMetres);
    float grazing = 1.0 - max(dot(n, toEye), 0.0);
    grazing *= grazing;
    grazing *= grazing;
    vec3 water = mix(uDeepColor.rgb, uShallowColor.rgb, grazing);
#ifdef TEXTURED  // a program of its own: the software rasteriser would sample for every pixel behind an if
    water *= texture(uTexture, vWorldPosition.xz / uTileMetres + uScroll * uTime).rgb;
#endif
#ifdef SHADOWED
    float visibility = ShadowVisibility(vShadowNear, vShadowFar, vWorldPosition);
#else
    float visibility = 1.0;  // no shadow cascade reaches the water this far out
#endif
    vec3 color = Lit(water, n, visibility);
    float glint = Power120(max(dot(reflect(uLightDirection, n), toEye), 0.0));
    color += uLightColor * glint * mix(1.0, visibility, uShadowStrength);
    fragColor = vec4(FoggedAt(color, distanceMetres), 1.0);
}
)";

// Past the fog's end every pixel is the fog's colour.
const char* const kFogFragment = R"(
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(uFogColor, 1.0); }
)";

// A square ring of quads between the unit square and the square of half-side 2, `segments` to a
// side; drawn with an inner half-side of 0 it is a filled square.
std::shared_ptr<Mesh> RingMesh(int segments) {
    MeshBuilder builder;
    auto edgePoint = [segments](int side, int step, float halfSide) {
        const float t = -1 + 2 * float(step) / float(segments);
        const Vec2 p = side == 0   ? Vec2{t, -1}
                       : side == 1 ? Vec2{1, t}
                       : side == 2 ? Vec2{-t, 1}
                                   : Vec2{-1, -t};
        return Vec3{p.x * halfSide, 0, p.y * halfSide};
    };
    for (int side = 0; side < 4; ++side)
        for (int step = 0; step < segments; ++step) {
            auto add = [&](int at, float halfSide) {
                return builder.AddVertex(edgePoint(side, at, halfSide), Vec3::Up(), {});
            };
            builder.AddQuad(add(step, 1), add(step + 1, 1), add(step + 1, 2), add(step, 2));
        }
    return builder.Build();
}

// The three waves are 1, 1/2 and 1/5 of the longest, each as steep (height over length) and
// travelling at a speed that goes with the square root of its length. Their wave numbers and phases
// are worked out once a frame here rather than for every pixel (the software rasteriser would
// divide and take roots per pixel); each phase is kept within one turn, so the shader never works
// with the large numbers a long-running clock gives.
struct WaveUniforms {
    std::array<Vec3, 3> waves;  // direction × wave number (x, y), phase now (z)
    float slope;                // every wave's largest slope: wave number × amplitude
};

WaveUniforms PlanWaves(const SeaSurface& sea, double timeSeconds) {
    constexpr double kTurn = 2 * std::numbers::pi;
    constexpr Vec2 kDirections[3] = {{1.0f, 0.0f}, {0.6f, 0.8f}, {-0.45f, 0.89f}};
    const double longest = std::max(sea.waveLengthMetres, 0.1f);
    WaveUniforms planned{};
    for (int i = 0; i < 3; ++i) {
        const double length = longest / (1 + i * i);
        const double k = kTurn / length;
        const double phase = std::fmod(k * sea.waveSpeed * std::sqrt(length / longest) * timeSeconds, kTurn);
        planned.waves[std::size_t(i)] = {float(kDirections[i].x * k), float(kDirections[i].y * k),
                                         float(phase)};
    }
    planned.slope = float(std::numbers::pi * sea.waveHeightMetres / longest);
    return planned;
}

}  // namespace

std::unique_ptr<SeaPass> SeaPass::Create(std::string& error) {
    const std::string vertex = GlslSource("", {kShadowPositionGlsl, kVertex});
    std::unique_ptr<SeaPass> pass(new SeaPass);
    for (const bool textured : {false, true})
        for (const bool shadowed : {false, true}) {
            const std::string defines =
                std::string(textured ? "#define TEXTURED\n" : "") + (shadowed ? "#define SHADOWED\n" : "");
            auto& program = pass->programs_[textured][shadowed];
            const std::string fragment = GlslSource(defines, {kSurfaceLightingGlsl, kFragment});
            program = GlProgram::Build("sea", vertex.c_str(), fragment.c_str(), error);
            if (!program) return nullptr;
        }
    const std::string fog = GlslSource("", {kFogFragment});
    pass->fogProgram_ = GlProgram::Build("sea fog", vertex.c_str(), fog.c_str(), error);
    return pass->fogProgram_ ? std::move(pass) : nullptr;
}

SeaPass::SeaPass() : ring_(RingMesh(8)) {}

int SeaPass::Draw(const SeaSurface& sea, const FrameUniforms& frame, GlMeshCache& meshes,
                  GlTextureCache& textures, int textureHalvings) {
    const GlMesh* gl = meshes.Bind(ring_);
    const GLuint texture = textures.Get(sea.texture, textureHalvings);
    glBindTexture(GL_TEXTURE_2D, texture);
    const float seaHeight = sea.transform().Position().y;
    const float extent = std::max(sea.extentMetres, 0.0f);
    const SeaRings rings = PlanSeaRings(frame, seaHeight, extent);
    const WaveUniforms waves = PlanWaves(sea, frame.timeSeconds);
    const struct {
        GlProgram& program;
        float inner, outer;
    } draws[] = {{*programs_[texture != 0][true], 0, rings.shadowedMetres},
                 {*programs_[texture != 0][false], rings.shadowedMetres, rings.shadedMetres},
                 {*fogProgram_, rings.shadedMetres, extent}};
    int drawn = 0;
    for (const auto& d : draws) {
        if (d.outer <= d.inner) continue;
        GlProgram& program = d.program;
        program.Use();
        program.Set("uViewProjection", frame.viewProjection);
        ApplySurfaceLighting(program, frame);
        program.Set("uSeaCentre", Vec3{frame.cameraPosition.x, seaHeight, frame.cameraPosition.z});
        program.Set("uInner", d.inner);
        program.Set("uOuter", d.outer);
        program.Set("uTime", frame.timeSeconds);
        program.Set("uWaves[0]", waves.waves[0]);
        program.Set("uWaves[1]", waves.waves[1]);
        program.Set("uWaves[2]", waves.waves[2]);
        program.Set("uWaveSlope", waves.slope);
        program.Set("uDeepColor", sea.deepColor);
        program.Set("uShallowColor", sea.shallowColor);
        program.Set("uTexture", 0);
        program.Set("uTileMetres", std::max(sea.textureTileMetres, 0.01f));
        program.Set("uScroll", sea.textureScrollPerSecond);
        glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
        ++drawn;
    }
    return drawn;
}

}  // namespace bw
