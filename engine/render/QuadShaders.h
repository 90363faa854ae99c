#pragma once
// The two shaders of streamed quads, both placed by a matrix (world → clip for particles, pixels →
// clip for the overlay): the vertex colour alone for plain quads, texture × vertex colour for
// textured ones. Plain quads get a program of their own: the software rasteriser would otherwise
// filter a texel for every pixel of every panel only to multiply by white.
#include <memory>
#include <string>

#include "engine/render/GlProgram.h"
#include "engine/render/Mat4.h"

namespace bw {

class QuadShaders {
public:
    /// Null, with the reason, when a shader does not build.
    static std::unique_ptr<QuadShaders> Build(std::string& error);

    /// Sets the placement and texture unit 0 of both programs for the draws that follow.
    void Prepare(const Mat4& placement);
    GlProgram& For(bool textured) { return textured ? *textured_ : *plain_; }

private:
    QuadShaders(std::unique_ptr<GlProgram> plain, std::unique_ptr<GlProgram> textured)
        : plain_(std::move(plain)), textured_(std::move(textured)) {}

    std::unique_ptr<GlProgram> plain_, textured_;
};

}  // namespace bw
