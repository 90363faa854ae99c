#pragma once
// Textured, coloured quads streamed to the GPU each frame (particles and the 2D overlay): four
// vertices a quad, drawn in the order added, one draw per run of plain quads or of quads of the
// same texture.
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
};

class QuadShaders;

class QuadBatch {
public:
    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    void Clear();
    /// Corners in order around the quad; `texture` 0 makes a plain quad.
    void Add(const QuadVertex (&corners)[4], GLuint texture);
    /// Uploads and draws everything added with `shaders` (prepared for this draw); returns the
    /// number of draw calls.
    int Draw(QuadShaders& shaders);

private:
    struct Run {
        GLuint texture;  // 0: plain quads
        int firstQuad;
        int quadCount;
    };
    GLuint vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexedQuads_ = 0;  // quads the index buffer covers
    std::vector<QuadVertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace bw
