/*
 * Holds a single GLSL program that serves textured and plain quads alike, and builds it under the
 * name "quads".
 */
#include "engine/render/QuadShader.h"

namespace bw {
namespace {

const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aTextured;
uniform mat4 uPlacement;
out vec2 vUv;
out vec4 vColor;
out float vTextured;
void main() {
    vUv = aUv;
    vColor = aColor;
    vTextured = aTextured;
    gl_Position = uPlacement * vec4(aPosition, 1.0);
}
)";

// vTextured blends between white and the texel: at 0 the result is the vertex colour alone, at 1
// the texel times that colour. The texture is sampled in both cases.
const char* const kFragment = R"(#version 330 core
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in float vTextured;
out vec4 fragColor;
void main() { fragColor = mix(vec4(1.0), texture(uTexture, vUv), vTextured) * vColor; }
)";

}  // namespace

std::unique_ptr<GlProgram> BuildQuadShader(std::string& error) {
    return GlProgram::Build("quads", kVertex, kFragment, error);
}

}  // namespace bw
