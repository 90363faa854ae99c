#include "engine/render/FrameUniforms.h"

namespace bw {

const char* const kSurfaceLightingGlsl = R"(
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform int uShadowsOn;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;

float ShadowVisibility(vec4 shadowPosition) {
    if (uShadowsOn == 0) return 1.0;
    vec3 p = shadowPosition.xyz / shadowPosition.w * 0.5 + 0.5;
    if (p.z >= 1.0) return 1.0;
    return texture(uShadowMap, p);  // outside the map the border reads as lit
}

vec3 Lit(vec3 albedo, vec3 normal, float visibility) {
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    float shade = mix(1.0, visibility, uShadowStrength);
    return albedo * (uAmbientColor + uLightColor * diffuse * shade);
}

vec3 Fogged(vec3 color, vec3 worldPosition) {
    if (uFogOn == 0) return color;
    float d = distance(worldPosition, uCameraPosition);
    float f = clamp((d - uFogRange.x) / max(uFogRange.y - uFogRange.x, 0.001), 0.0, 1.0);
    return mix(color, uFogColor, f);
}
)";

const char* const kShadowPositionGlsl = R"(
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
vec4 ShadowPosition(vec3 worldPosition, vec3 normal) {
    return uLightViewProjection * vec4(worldPosition + normal * uShadowNormalOffset, 1.0);
}
)";

void ApplySurfaceLighting(GlProgram& program, const FrameUniforms& frame) {
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uLightDirection", frame.lightDirection);
    program.Set("uLightColor", frame.lightColor);
    program.Set("uAmbientColor", frame.ambientColor);
    program.Set("uShadowsOn", frame.shadows ? 1 : 0);
    program.Set("uShadowStrength", frame.shadowStrength);
    program.Set("uLightViewProjection", frame.lightViewProjection);
    program.Set("uShadowNormalOffset", frame.shadowNormalOffsetMetres);
    program.Set("uShadowMap", kShadowMapUnit);
    program.Set("uFogOn", frame.fog ? 1 : 0);
    program.Set("uFogColor", frame.fogColor);
    program.Set("uFogRange", Vec2{frame.fogStartMetres, frame.fogEndMetres});
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, frame.shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace bw
