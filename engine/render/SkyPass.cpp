#include "engine/render/SkyPass.h"

#include <cmath>
#include <numbers>

namespace bw {
namespace {

const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec4 vFarPoint;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vFarPoint = uInverseViewProjection * vec4(p, 1.0, 1.0);  // varies linearly over the screen
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
uniform vec3 uCameraPosition;
uniform vec3 uTowardSun;
uniform vec3 uTopColor;
uniform vec3 uHorizonColor;
uniform vec3 uBelowColor;
uniform vec3 uSunColor;
uniform float uSunCosine;
uniform float uSunShown;
in vec4 vFarPoint;
out vec4 fragColor;
void main() {
    vec3 direction = normalize(vFarPoint.xyz / vFarPoint.w - uCameraPosition);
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
    color += uSunColor * (glow64 * glow64 * glow64 * glow8 * 0.4 * uSunShown);
    float disc = smoothstep(uSunCosine - 0.00005, uSunCosine + 0.00005, s) * uSunShown;
    fragColor = vec4(mix(color, uSunColor, disc), 1.0);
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
    const float radius = atmosphere.sunDiscDegrees / 2 * std::numbers::pi_v<float> / 180;
    program_->Set("uSunCosine", std::cos(radius));
    program_->Set("uSunShown", atmosphere.sunDiscDegrees > 0 ? 1.0f : 0.0f);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(vertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_CULL_FACE);
    glDepthMask(GL_TRUE);
}

}  // namespace bw
