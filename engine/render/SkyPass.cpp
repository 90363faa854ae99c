#include "engine/render/SkyPass.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
out vec3 vDirection;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 farPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);
    // The way to the far point, scaled by its w (positive): it varies linearly over the screen, as
    // the far point does, so a pixel only normalizes it and never divides.
    vDirection = farPoint.xyz - uCameraPosition * farPoint.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
uniform vec3 uTowardSun;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uBelowColor;
uniform vec3 uSunColor;
uniform vec3 uGlowColor;  // the sun's colour × 0.4, black when the sun is hidden
uniform vec2 uDiscEdge;   // the disc's edge as s × x + y, 0 outside to 1 inside; (0, 0) hides the sun
in vec3 vDirection;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vDirection);
    float up = direction.y;
    vec3 color = up >= 0.0 ? mix(uHorizonColor, uTopColor, sqrt(up))
                           : mix(uHorizonColor, uBelowColor, clamp(-up * 8.0, 0.0, 1.0));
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
    fragColor = vec4(mix(color, uSunColor, disc * disc * (3.0 - 2.0 * disc)), 1.0);
}
)";

Vec3 Rgb(Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

std::unique_ptr<SkyPass> SkyPass::Create(std::string& error) {
    auto program = GlProgram::Build("sky", kSkyVertex, kSkyFragment, error);
    return program ? std::unique_ptr<SkyPass>(new SkyPass(std::move(program))) : nullptr;
}

SkyPass::SkyPass(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    glGenVertexArrays(1, &vertexArray_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vertexArray_);
}

void SkyPass::Draw(const FrameUniforms& frame, const Atmosphere& atmosphere, Vec3 towardSun) {
    program_->Use();
    program_->Set("uInverseViewProjection", frame.viewProjection.Inverse());
    program_->Set("uCameraPosition", frame.cameraPosition);
    program_->Set("uTowardSun", towardSun);
    program_->Set("uTopColor", Rgb(atmosphere.skyTopColor));
    program_->Set("uHorizonColor", Rgb(atmosphere.skyHorizonColor));
    program_->Set("uBelowColor", Rgb(atmosphere.belowHorizonColor));
    program_->Set("uSunColor", Rgb(atmosphere.sunColor));
    const bool sunShown = atmosphere.sunDiscDegrees > 0;
    program_->Set("uGlowColor", sunShown ? Rgb(atmosphere.sunColor) * 0.4f : Vec3{});
    // The disc fades in over kDiscEdge either side of the cosine of its radius.
    constexpr float kDiscEdge = 0.00005f;
    const float radius = atmosphere.sunDiscDegrees / 2 * std::numbers::pi_v<float> / 180;
    const float edgeStart = std::cos(radius) - kDiscEdge;
    const float perCosine = 1 / (2 * kDiscEdge);
    program_->Set("uDiscEdge", sunShown ? Vec2{perCosine, -edgeStart * perCosine} : Vec2{});
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace bw
