/*
 * Holds the GLSL text that lights, shadows and fogs surfaces, and the function that feeds its
 * uniforms from a FrameUniforms. A vertex shader calls ShadowPositions to place a point in both
 * shadow cascades; the fragment shader receives the two positions interpolated, picks one by view
 * depth and passes the visibility to Lit, whose colour then goes through Fogged.
 * ApplySurfaceLighting must run while the program is in use, because glUniform calls act on the
 * current program.
 */
#include "engine/render/FrameUniforms.h"

#include <algorithm>

namespace bw {

// Visibility is 1 for lit and 0 for shadowed, and uShadowStrength scales how much of the sun a
// shadow removes: at strength 0.6 a fully shadowed point keeps 0.4 of the sunlight. Ambient light
// is never shadowed.
const char* const kSurfaceLightingGlsl = R"(
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform int uShadowsOn;
uniform float uShadowStrength;
uniform sampler2DShadow uShadowMap;
uniform vec4 uViewDepthPlane;  // view depth = dot(plane.xyz, world) + plane.w
uniform float uShadowSplitDepth;
uniform float uShadowEndDepth;
uniform int uFogOn;
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // where the fog starts, and 1 over the metres it takes to be whole

// Both cascades' positions come interpolated from the vertices, so a pixel only chooses one.
// Past the shadowed part of the view there is no lookup: the software rasteriser skips it for
// blocks of pixels that all lie there.
float ShadowVisibility(vec3 nearPosition, vec3 farPosition, vec3 worldPosition) {
    if (uShadowsOn == 0) return 1.0;
    float depth = dot(uViewDepthPlane.xyz, worldPosition) + uViewDepthPlane.w;
    if (depth > uShadowEndDepth) return 1.0;
    vec3 p = depth > uShadowSplitDepth ? farPosition : nearPosition;
    if (p.z >= 1.0) return 1.0;
    return texture(uShadowMap, p);  // outside the map and on the tiles' rims it reads as lit
}

// diffuse: how squarely the surface faces the sun, max(dot(normal, -uLightDirection), 0).
vec3 LitBy(vec3 albedo, float diffuse, float visibility) {
    float shade = mix(1.0, visibility, uShadowStrength);
    return albedo * (uAmbientColor + uLightColor * diffuse * shade);
}

vec3 Lit(vec3 albedo, vec3 normal, float visibility) {
    return LitBy(albedo, max(dot(normal, -uLightDirection), 0.0), visibility);
}

vec3 FoggedAt(vec3 color, float distanceMetres) {
    if (uFogOn == 0) return color;
    float f = clamp((distanceMetres - uFogRange.x) * uFogRange.y, 0.0, 1.0);
    return mix(color, uFogColor, f);
}

vec3 Fogged(vec3 color, vec3 worldPosition) {
    return FoggedAt(color, distance(worldPosition, uCameraPosition));
}
)";

// Element 0 of both uniforms belongs to the near cascade and element 1 to the far one. The offsets
// are in world metres, so the normal must be of unit length.
const char* const kShadowPositionGlsl = R"(
uniform mat4 uShadowTexture[2];
uniform vec2 uShadowNormalOffset;
// Lookups start a little out along the normal, against surfaces shadowing themselves.
void ShadowPositions(vec3 worldPosition, vec3 normal, out vec3 nearPosition, out vec3 farPosition) {
    nearPosition = (uShadowTexture[0] * vec4(worldPosition + normal * uShadowNormalOffset.x, 1.0)).xyz;
    farPosition = (uShadowTexture[1] * vec4(worldPosition + normal * uShadowNormalOffset.y, 1.0)).xyz;
}
)";

// Fog starting at 50 m and ending at 150 m gives uFogRange (50, 0.01), so a point 100 m away is
// half fogged. The 0.001 floor keeps the divide finite when start and end coincide.
void ApplySurfaceLighting(GlProgram& program, const FrameUniforms& frame) {
    program.Set("uCameraPosition", frame.cameraPosition);
    program.Set("uLightDirection", frame.lightDirection);
    program.Set("uLightColor", frame.lightColor);
    program.Set("uAmbientColor", frame.ambientColor);
    program.Set("uShadowsOn", frame.shadows ? 1 : 0);
    program.Set("uShadowStrength", frame.shadowStrength);
    // With the camera at z = 10 looking along +z, w is -10, so a point at z = 25 has view depth
    // 15.
    program.Set("uViewDepthPlane", Vec4{frame.cameraForward.x, frame.cameraForward.y, frame.cameraForward.z,
                                        -Dot(frame.cameraForward, frame.cameraPosition)});
    program.Set("uShadowSplitDepth", frame.shadowSplitDepthMetres);
    program.Set("uShadowEndDepth", frame.shadowEndDepthMetres);
    program.Set("uShadowTexture", frame.shadowTexture.data(), int(frame.shadowTexture.size()));
    program.Set("uShadowNormalOffset",
                Vec2{frame.shadowNormalOffsetMetres[0], frame.shadowNormalOffsetMetres[1]});
    program.Set("uShadowMap", kShadowMapUnit);
    program.Set("uFogOn", frame.fog ? 1 : 0);
    program.Set("uFogColor", frame.fogColor);
    // The divide done once here rather than for every pixel.
    program.Set("uFogRange",
                Vec2{frame.fogStartMetres, 1 / std::max(frame.fogEndMetres - frame.fogStartMetres, 0.001f)});
    // Unit 0 is made active again so that a pass's next texture bind does not replace the shadow
    // map.
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, frame.shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace bw
