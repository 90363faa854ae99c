#pragma once
// Textured, coloured quads streamed to the GPU each frame (particles and the 2D overlay): four
// vertices a quad, drawn in the order added, one draw per run of the same texture. Plain quads
// sample no texture, so they join whatever run they fall in.
#include <epoxy/gl.h>

#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Vec2.h"
#include "engine/core/math/Vec3.h"

namespace bw {

struct QuadVertex {
    Vec3 position;  // world metres, or pixels with z = 0 for the overlay
    Vec2 uv;
    Color color;
    float textured = 1;  // 0: the colour alone (set by QuadBatch)
};

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Clear();
    /// Corners in order around the quad; `texture` 0 makes a plain quad.
    void Add(const QuadVertex (&corners)[4], GLuint texture);
    /// Uploads and draws everything added; returns the number of draw calls. `anyTexture` is bound
    /// for runs of plain quads only.
    int Draw(GLuint anyTexture);

private:
    struct Run {
        GLuint texture;  // 0 while the run has only plain quads
        int firstQuad;
        int quadCount;
    };
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexedQuads_ = 0;  // quads the index buffer covers
    std::vector<QuadVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace bw
