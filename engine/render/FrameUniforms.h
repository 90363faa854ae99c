#pragma once
// What every pass of one camera's drawing shares: its matrices, the light, the shadow map and fog,
// and the GLSL that lights, shadows and fogs a surface the same way in every shader.
#include <epoxy/gl.h>

#include "engine/render/GlProgram.h"
#include "engine/render/Mat4.h"
#include "engine/render/ShadowFit.h"

namespace bw {

struct FrameUniforms {
    Mat4 view;
    Mat4 projection;
    Mat4 viewProjection;
    Vec3 cameraPosition;
    Vec3 cameraForward{0, 0, 1};  // unit: view depth is measured along it
    float timeSeconds = 0;        // scaled time, for waves and scrolling

    Vec3 lightDirection{0, -1, 0};  // the way the light travels, unit
    Vec3 lightColor{0, 0, 0};       // colour × intensity
    Vec3 ambientColor{1, 1, 1};
    bool shadows = false;
    float shadowStrength = 0;
    ShadowCascades shadowCascades;  // how each layer of the shadow map sees the world this frame
    GLuint shadowMap = 0;           // a depth array texture compared on lookup

    bool fog = false;
    Vec3 fogColor;
    float fogStartMetres = 0;
    float fogEndMetres = 1;
};

/// Texture units the shared uniforms use; a pass's own texture takes unit 0.
inline constexpr int kShadowMapUnit = 1;

/// The functions ShadowVisibility(lightSpace, lightNormal, worldPosition), Lit(albedo, normal,
/// visibility) and Fogged(colour, worldPosition), with their uniforms; pasted after a fragment
/// shader's #version.
extern const char* const kSurfaceLightingGlsl;
/// LightSpace(worldPosition) and LightSpaceNormal(normal) for vertex shaders, with their uniform:
/// what ShadowVisibility takes, interpolated.
extern const char* const kShadowPositionGlsl;

/// Sets the uniforms of kSurfaceLightingGlsl and binds the shadow map; the program must be in use.
void ApplySurfaceLighting(GlProgram& program, const FrameUniforms& frame);

}  // namespace bw
