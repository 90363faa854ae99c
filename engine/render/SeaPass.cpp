#include "engine/render/SeaPass.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/MeshShapes.h"

namespace bw {
namespace {

const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewProjection;
uniform vec3 uSeaCentre;
uniform float uExtent;
out vec3 vWorldPosition;
out vec3 vShadowNear;
out vec3 vShadowFar;
void main() {
    vec3 world = vec3(uSeaCentre.x + aPosition.x * 2.0 * uExtent, uSeaCentre.y, uSeaCentre.z + aPosition.z * 2.0 * uExtent);
    vWorldPosition = world;
    ShadowPositions(world, vec3(0.0, 1.0, 0.0), vShadowNear, vShadowFar);
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* const kFragment = R"(
uniform float uTime;
uniform float uWaveHeight;
uniform float uWaveLength;
uniform float uWaveSpeed;
uniform vec4 uDeepColor;
uniform vec4 uShallowColor;
uniform sampler2D uTexture;
uniform float uTileMetres;
uniform vec2 uScroll;
in vec3 vWorldPosition;
in vec3 vShadowNear;
in vec3 vShadowFar;
out vec4 fragColor;

vec3 WaveNormal(vec2 p, float distanceMetres) {
    const vec2 directions[3] = vec2[3](vec2(1.0, 0.0), vec2(0.6, 0.8), vec2(-0.45, 0.89));
    vec2 slope = vec2(0.0);
    for (int i = 0; i < 3; ++i) {
        float len = uWaveLength / float(1 + i * i);  // 1, 1/2, 1/5 of the longest
        float k = 6.2831853 / len;
        float amplitude = 0.5 * uWaveHeight * len / uWaveLength;
        float phase = k * (dot(directions[i], p) - uWaveSpeed * sqrt(len / uWaveLength) * uTime);
        slope += directions[i] * (k * amplitude * cos(phase));
    }
    slope /= 1.0 + distanceMetres / 25.0;  // far waves would only shimmer below a pixel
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
    float visibility = ShadowVisibility(vShadowNear, vShadowFar, vWorldPosition);
    vec3 color = Lit(water, n, visibility);
    float glint = Power120(max(dot(reflect(uLightDirection, n), toEye), 0.0));
    color += uLightColor * glint * mix(1.0, visibility, uShadowStrength);
    fragColor = vec4(FoggedAt(color, distanceMetres), 1.0);
}
)";

}  // namespace

std::unique_ptr<SeaPass> SeaPass::Create(std::string& error) {
    const std::string vertex = std::string("#version 330 core\n") + kShadowPositionGlsl + kVertex;
    std::unique_ptr<SeaPass> pass(new SeaPass);
    for (const bool textured : {false, true}) {
        const std::string fragment = std::string("#version 330 core\n") +
                                     (textured ? "#define TEXTURED\n" : "") + kSurfaceLightingGlsl +
                                     kFragment;
        pass->programs_[textured] = GlProgram::Build("sea", vertex.c_str(), fragment.c_str(), error);
        if (!pass->programs_[textured]) return nullptr;
    }
    return pass;
}

SeaPass::SeaPass() : grid_(MeshShapes::Plane({1, 1}, 16)) {}

void SeaPass::Draw(const SeaSurface& sea, const FrameUniforms& frame, GlMeshCache& meshes,
                   GlTextureCache& textures, int textureHalvings) {
    const GlMesh* gl = meshes.Bind(grid_);
    const GLuint texture = textures.Get(sea.texture, textureHalvings);
    GlProgram& program = *programs_[texture != 0];
    program.Use();
    program.Set("uViewProjection", frame.viewProjection);
    ApplySurfaceLighting(program, frame);
    program.Set("uSeaCentre",
                Vec3{frame.cameraPosition.x, sea.transform().Position().y, frame.cameraPosition.z});
    program.Set("uExtent", sea.extentMetres);
    program.Set("uTime", frame.timeSeconds);
    program.Set("uWaveHeight", sea.waveHeightMetres);
    program.Set("uWaveLength", std::max(sea.waveLengthMetres, 0.1f));
    program.Set("uWaveSpeed", sea.waveSpeed);
    program.Set("uDeepColor", sea.deepColor);
    program.Set("uShallowColor", sea.shallowColor);
    program.Set("uTexture", 0);
    program.Set("uTileMetres", std::max(sea.textureTileMetres, 0.01f));
    program.Set("uScroll", sea.textureScrollPerSecond);
    glBindTexture(GL_TEXTURE_2D, texture);
    glDrawElements(GL_TRIANGLES, gl->indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace bw
