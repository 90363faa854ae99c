#pragma once
// What every pass of one camera's drawing shares: its matrices, the light, the shadow map and fog,
// and the GLSL that lights, shadows and fogs a surface the same way in every shader.
#include <epoxy/gl.h>

#include <array>

#include "engine/render/GlProgram.h"
#include "engine/render/Mat4.h"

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
    // The near and the far shadow cascade: world → shadow-map texture coordinates and depth, how far
    // out along the normal lookups start (against self-shadowing), and where the near one ends.
    std::array<Mat4, 2> shadowTexture;
    std::array<float, 2> shadowNormalOffsetMetres{};
    float shadowSplitDepthMetres = 0;  // view depth
    float shadowEndDepthMetres = 0;    // view depth where the far one ends
    GLuint shadowMap = 0;              // a depth texture compared on lookup

    bool fog = false;
    Vec3 fogColor;
    float fogStartMetres = 0;
    float fogEndMetres = 1;
};

/// Texture units the shared uniforms use; a pass's own texture takes unit 0.
inline constexpr int kShadowMapUnit = 1;

/// The functions ShadowVisibility(nearPosition, farPosition, worldPosition), Lit(albedo, normal,
/// visibility) and Fogged(colour, worldPosition), with their uniforms; pasted after a fragment
/// shader's #version.
extern const char* const kSurfaceLightingGlsl;
/// ShadowPositions(worldPosition, unitNormal, out nearPosition, out farPosition) for vertex
/// shaders, with its uniforms: what ShadowVisibility takes, interpolated.
extern const char* const kShadowPositionGlsl;

/// Sets the uniforms of kSurfaceLightingGlsl and binds the shadow map; the program must be in use.
void ApplySurfaceLighting(GlProgram& program, const FrameUniforms& frame);

}  // namespace bw
