#include "engine/render/FrameUniforms.h"

#include <algorithm>

namespace bw {

const char* const kSurfaceLightingGlsl = R"(
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform int uShadowsOn;
uniform float uShadowStrength;
uniform sampler2DArrayShadow uShadowMap;
uniform vec4 uViewDepthPlane;       // view depth = dot(plane.xyz, world) + plane.w
uniform vec4 uCascadeFarDepth;      // rising; unused cascades far beyond any depth
uniform vec4 uCascadeNormalOffset;  // metres along the normal, 1.5 texels of each cascade
uniform vec3 uCascadeScale[4];
uniform vec3 uCascadeOffset[4];
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;

// Lookups start a little out along the normal, against surfaces shadowing themselves. The cascade
// is chosen by blends, not by indexing: the software rasteriser would fetch an indexed uniform
// pixel by pixel.
float ShadowVisibility(vec3 lightSpace, vec3 lightNormal, vec3 worldPosition) {
    if (uShadowsOn == 0) return 1.0;
    float depth = dot(uViewDepthPlane.xyz, worldPosition) + uViewDepthPlane.w;
    vec3 beyond = step(uCascadeFarDepth.xyz, vec3(depth));
    vec3 scale = mix(mix(mix(uCascadeScale[0], uCascadeScale[1], beyond.x), uCascadeScale[2], beyond.y),
                     uCascadeScale[3], beyond.z);
    vec3 offset = mix(mix(mix(uCascadeOffset[0], uCascadeOffset[1], beyond.x), uCascadeOffset[2], beyond.y),
                      uCascadeOffset[3], beyond.z);
    float normalOffset = mix(mix(mix(uCascadeNormalOffset.x, uCascadeNormalOffset.y, beyond.x),
                                 uCascadeNormalOffset.z, beyond.y), uCascadeNormalOffset.w, beyond.z);
    vec3 p = (lightSpace + lightNormal * normalOffset) * scale + offset;
    if (p.z >= 1.0) return 1.0;
    // outside the map the border reads as lit
    return texture(uShadowMap, vec4(p.xy, beyond.x + beyond.y + beyond.z, p.z));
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
uniform mat4 uLightView;
vec3 LightSpace(vec3 worldPosition) { return (uLightView * vec4(worldPosition, 1.0)).xyz; }
vec3 LightSpaceNormal(vec3 normal) { return mat3(uLightView) * normal; }
)";

void ApplySurfaceLighting(GlProgram& program, const FrameUniforms& frame) {
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uLightDirection", frame.lightDirection);
    program.Set("uLightColor", frame.lightColor);
    program.Set("uAmbientColor", frame.ambientColor);
    program.Set("uShadowsOn", frame.shadows ? 1 : 0);
    program.Set("uShadowStrength", frame.shadowStrength);
    const ShadowCascades& shadows = frame.shadowCascades;
    program.Set("uLightView", shadows.lightView);
    program.Set("uViewDepthPlane", Vec4{frame.cameraForward.x, frame.cameraForward.y, frame.cameraForward.z,
                                        -Dot(frame.cameraForward, frame.cameraPosition)});
    // The last cascade also takes whatever lies beyond it.
    float farDepth[kMaxShadowCascades], normalOffset[kMaxShadowCascades];
    Vec3 scale[kMaxShadowCascades], offset[kMaxShadowCascades];
    for (int i = 0; i < kMaxShadowCascades; ++i) {
        const ShadowCascade& c =
            shadows.cascades[std::size_t(std::clamp(i, 0, std::max(shadows.count - 1, 0)))];
        farDepth[i] = i < shadows.count - 1 ? c.farDepth : 1e30f;
        normalOffset[i] = 1.5f * c.box.texelMetres;
        scale[i] = c.scale;
        offset[i] = c.offset;
    }
    program.Set("uCascadeFarDepth", Vec4{farDepth[0], farDepth[1], farDepth[2], farDepth[3]});
    program.Set("uCascadeNormalOffset",
                Vec4{normalOffset[0], normalOffset[1], normalOffset[2], normalOffset[3]});
    program.Set("uCascadeScale", scale, kMaxShadowCascades);
    program.Set("uCascadeOffset", offset, kMaxShadowCascades);
    program.Set("uShadowMap", kShadowMapUnit);
    program.Set("uFogOn", frame.fog ? 1 : 0);
    program.Set("uFogColor", frame.fogColor);
    program.Set("uFogRange", Vec2{frame.fogStartMetres, frame.fogEndMetres});
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D_ARRAY, frame.shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace bw
