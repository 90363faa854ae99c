/*
 * Builds two programs from one pair of sources, told apart by the TEXTURED define, and hands them
 * out by kind. Build makes both or neither; Prepare then sets their uniforms, and a batch asks For
 * the one each run needs.
 */
#include "engine/render/QuadShaders.h"

#include "engine/render/GlslSource.h"

namespace bw {
namespace {

// Without TEXTURED vUv is left unwritten, which is allowed because the plain fragment branch does
// not read it.
const char* const kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uPlacement;
out vec2 vUv;
out vec4 vColor;
void main() {
#ifdef TEXTURED
    vUv = aUv;
#endif
    vColor = aColor;
    gl_Position = uPlacement * vec4(aPosition, 1.0);
}
)";

const char* const kFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    fragColor = texture(uTexture, vUv) * vColor;
#else
    fragColor = vColor;
#endif
}
)";

std::unique_ptr<GlProgram> BuildKind(bool textured, std::string& error) {
    const char* const defines = textured ? "#define TEXTURED\n" : "";
    // The strings behind c_str() are temporaries that live until this full expression ends, so
    // they outlast the call to Build.
    return GlProgram::Build(textured ? "textured quads" : "plain quads",
                            GlslSource(defines, {kVertex}).c_str(), GlslSource(defines, {kFragment}).c_str(),
                            error);
}

}  // namespace

std::unique_ptr<QuadShaders> QuadShaders::Build(std::string& error) {
    auto plain = BuildKind(false, error);
    // The textured program is tried only once the plain one is built, so a failure of the first is
    // not overwritten in `error`.
    auto textured = plain ? BuildKind(true, error) : nullptr;
    return textured ? std::unique_ptr<QuadShaders>(new QuadShaders(std::move(plain), std::move(textured)))
                    : nullptr;
}

void QuadShaders::Prepare(const Mat4& placement) {
    // Uniforms belong to a program, so both need the new matrix whichever kinds of quad follow.
    // The textured program is left in use.
    for (GlProgram* program : {plain_.get(), textured_.get()}) {
        program->Use();
        program->Set("uPlacement", placement);
        program->Set("uTexture", 0);
    }
}

}  // namespace bw
