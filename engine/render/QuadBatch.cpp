/*
 * Collects quads on the CPU and draws them with one vertex and one index buffer. Add appends four
 * vertices and either lengthens the last run or starts a new one; Draw uploads all the vertices
 * and issues one draw call per run, picking the program from the run's texture. The shaders'
 * placement must be set with QuadShaders::Prepare before Draw. Draw leaves the quads in place, so
 * Clear has to come before the next batch or the old quads are drawn again.
 */
#include "engine/render/QuadBatch.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/render/GlBufferOffset.h"
#include "engine/render/QuadShaders.h"

namespace bw {

QuadBatch::QuadBatch() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // The vertex array records the index buffer binding and, for each attribute, the buffer bound
    // when its pointer is set. It must therefore be bound before both buffers, and Draw need only
    // bind the vertex array to get the index buffer back.
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const auto stride = GLsizei(sizeof(QuadVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(QuadVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(QuadVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, GlBufferOffset(offsetof(QuadVertex, color)));
}

QuadBatch::~QuadBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

void QuadBatch::Clear() {
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::Add(const QuadVertex (&corners)[4], GLuint texture) {
    // Taken before the insert, so it is the new quad's own index.
    const int quad = int(vertices_.size() / 4);
    vertices_.insert(vertices_.end(), std::begin(corners), std::end(corners));
    // Only the last run can grow, which keeps the drawing order: textures 5, 5, 0, 5 give the runs
    // {5, 0, 2}, {0, 2, 1} and {5, 3, 1}, not two.
    if (!runs_.empty() && runs_.back().texture == texture)
        ++runs_.back().quadCount;
    else
        runs_.push_back({texture, quad, 1});
}

int QuadBatch::Draw(QuadShaders& shaders) {
    if (vertices_.empty()) return 0;
    glBindVertexArray(vertexArray_);
    const int quads = int(vertices_.size() / 4);
    // The indices depend only on a quad's position, so they are rebuilt only when there are more
    // quads than ever before. At least doubling keeps that rare: with 100 covered, 101 quads build
    // 200. Quad 1 gets 4, 5, 6 and 4, 6, 7, two triangles sharing the diagonal.
    if (quads > indexedQuads_) {
        indexedQuads_ = std::max(quads, indexedQuads_ * 2);
        std::vector<std::uint32_t> indices;
        for (std::uint32_t q = 0; q < std::uint32_t(indexedQuads_); ++q)
            indices.insert(indices.end(), {4 * q, 4 * q + 1, 4 * q + 2, 4 * q, 4 * q + 2, 4 * q + 3});
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    // The array buffer binding is not part of the vertex array's state, so it is bound again
    // before the upload.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(QuadVertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    for (const Run& run : runs_) {
        shaders.For(run.texture != 0).Use();
        if (run.texture) glBindTexture(GL_TEXTURE_2D, run.texture);
        // The offset is in bytes: a run starting at quad 2 skips 2 × 6 indices of 4 bytes, 48 in
        // all.
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                       GlBufferOffset(std::size_t(run.firstQuad) * 6 * sizeof(std::uint32_t)));
    }
    return int(runs_.size());
}

}  // namespace bw
