#include "engine/render/SkyPass.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Frustum.h"
#include "engine/render/GlslSource.h"

namespace bw {
namespace {

const char* const kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
noperspective out vec3 vDirection;  // the triangle's w is 1 throughout: no divide by it per pixel
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    // The way to the far point, scaled by its w (positive): it varies linearly over the screen, as
    // the far point does, so a pixel only normalizes it and never divides.
    vDirection = farPoint.xyz - uCameraPosition * farPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Built with SUN and without: the sun's disc and glow are worked out only while they can be in
// view (the software rasteriser would do it for every pixel of sky, a third of the sky's cost).
const char* const kSkyFragment = R"(
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uBelowColor;
uniform vec3 uTowardSun;
uniform vec3 uSunColor;
uniform vec3 uGlowColor;  // the sun's colour × 0.4
uniform vec2 uDiscEdge;   // the disc's edge as s × x + y: 0 outside, 1 inside
noperspective in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 direction = vDirection * inversesqrt(dot(vDirection, vDirection));
    float up = direction.y;
    // One mix towards the top or the ground colour: both sides of a choice cost every pixel.
    bool above = up >= 0.0;
    float along = above ? sqrt(max(up, 0.0)) : min(-up * 8.0, 1.0);
    vec3 color = mix(uHorizonColor, above ? uTopColor : uBelowColor, along);
#ifdef SUN
    float s = dot(direction, uTowardSun);
    float glow = max(s, 0.0);  // glow^200 as glow^128 glow^64 glow^8, cheaper than pow() per pixel
    float glow8 = glow * glow;
    glow8 *= glow8;
    glow8 *= glow8;
    float glow64 = glow8 * glow8;
    glow64 *= glow64;
    glow64 *= glow64;
    color += uGlowColor * (glow64 * glow64 * glow64 * glow8);
    float disc = clamp(s * uDiscEdge.x + uDiscEdge.y, 0.0, 1.0);  // smoothstep with its divide done once
    color = mix(color, uSunColor, disc * disc * (3.0 - 2.0 * disc));
#endif
    fragColor = vec4(color, 1.0);
}
)";

constexpr float kGlowShare = 0.4f;          // of the sun's colour, at the sun's centre
constexpr float kDiscEdge = 0.00005f;       // the disc fades in over this either side of its radius' cosine
constexpr float kGlowPower = 200;           // the glow falls off as cos^200 of the angle from the sun
constexpr float kUnseenLevel = 0.5f / 255;  // less than half a step of an 8-bit channel

// How far from the sun's centre (radians) its disc or glow can still change a pixel.
float SunReachRadians(const Atmosphere& atmosphere) {
    const float brightest = std::max({atmosphere.sunColor.r, atmosphere.sunColor.g, atmosphere.sunColor.b});
    const float glowCosine =
        brightest > 0 ? std::pow(std::min(kUnseenLevel / (kGlowShare * brightest), 1.0f), 1 / kGlowPower) : 1;
    const float discRadius = atmosphere.sunDiscDegrees / 2 * std::numbers::pi_v<float> / 180;
    return std::max(std::acos(glowCosine), discRadius) + 0.01f;  // and the disc's soft edge
}

Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

std::unique_ptr<SkyPass> SkyPass::Create(std::string& error) {
    const std::string vertex = GlslSource("", {kSkyVertex});
    auto sky = GlProgram::Build("sky", vertex.c_str(), GlslSource("", {kSkyFragment}).c_str(), error);
    auto skyWithSun = sky ? GlProgram::Build("sky with the sun", vertex.c_str(),
                                             GlslSource("#define SUN\n", {kSkyFragment}).c_str(), error)
                          : nullptr;
    return skyWithSun ? std::unique_ptr<SkyPass>(new SkyPass(std::move(sky), std::move(skyWithSun)))
                      : nullptr;
}

SkyPass::SkyPass(std::unique_ptr<GlProgram> sky, std::unique_ptr<GlProgram> skyWithSun)
    : sky_(std::move(sky)), skyWithSun_(std::move(skyWithSun)) {
    glGenVertexArrays(1, &vertexArray_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::Draw(const FrameUniforms& frame, const Atmosphere& atmosphere, Vec3 towardSun) {
    const bool sunSeen = atmosphere.sunDiscDegrees > 0 &&
                         Frustum(frame.viewProjection).SeesCone(towardSun, SunReachRadians(atmosphere));
    GlProgram& program = sunSeen ? *skyWithSun_ : *sky_;
    program.Use();
    program.Set("uInverseViewProjection", frame.viewProjection.Inverse());
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uTopColor", Rgb(atmosphere.skyTopColor));
    program.Set("uHorizonColor", Rgb(atmosphere.skyHorizonColor));
    program.Set("uBelowColor", Rgb(atmosphere.belowHorizonColor));
    if (sunSeen) {
        program.Set("uTowardSun", towardSun);
        program.Set("uSunColor", Rgb(atmosphere.sunColor));
        program.Set("uGlowColor", Rgb(atmosphere.sunColor) * kGlowShare);
        const float radius = atmosphere.sunDiscDegrees / 2 * std::numbers::pi_v<float> / 180;
        const float edgeStart = std::cos(radius) - kDiscEdge, perCosine = 1 / (2 * kDiscEdge);
        program.Set("uDiscEdge", Vec2{perCosine, -edgeStart * perCosine});
    }
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace bw
