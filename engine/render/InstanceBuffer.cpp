/*
 * Turns model matrices into per-instance vertex data for instanced draws. InstanceData::From packs
 * a matrix with its normal matrix, Upload replaces the buffer's contents with a whole list, and
 * Attach aims the bound vertex array at a position in that list. Upload comes before the draws
 * that read the list, and Attach runs again whenever the first instance changes.
 */
#include "engine/render/InstanceBuffer.h"

#include <cmath>

#include "engine/render/GlBufferOffset.h"

namespace bw {

InstanceData InstanceData::From(const Mat4& model) {
    InstanceData d{};
    for (std::size_t i = 0; i < 16; ++i) d.model[i] = model.m[i];
    auto a = [&](int r, int c) { return model.At(r, c); };
    // Cofactors of the upper 3 × 3 over its determinant: the inverse transpose.
    const float cof[3][3] = {{a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1), a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2),
                              a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0)},
                             {a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
                              a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)},
                             {a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
                              a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    const float det = a(0, 0) * cof[0][0] + a(0, 1) * cof[0][1] + a(0, 2) * cof[0][2];
    // A model flattened on one axis has no inverse, so its normals become zero rather than
    // infinite. A uniform scale of 0.00005 (determinant 1.25e-13) counts as flat too.
    const float inverse = std::abs(det) > 1e-12f ? 1 / det : 0;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) d.normal[c * 3 + r] = cof[r][c] * inverse;
    return d;
}

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &buffer_);
}

InstanceBuffer::~InstanceBuffer() {
    glDeleteBuffers(1, &buffer_);
}

void InstanceBuffer::Upload(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto bytes = GLsizeiptr(instances.size() * sizeof(InstanceData));
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);  // a fresh store: no wait on last frame's
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instances.data());
}

void InstanceBuffer::Attach(int first) const {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    const auto stride = GLsizei(sizeof(InstanceData));
    // The start goes into the attribute offsets because OpenGL 3.3 draws have no base instance. At
    // 25 floats, or 100 bytes, an instance, `first` = 3 starts at byte 300.
    const std::size_t base = std::size_t(first) * sizeof(InstanceData);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(3 + column);
        glVertexAttribPointer(
            3 + column, 4, GL_FLOAT, GL_FALSE, stride,
            GlBufferOffset(base + offsetof(InstanceData, model) + std::size_t(column) * 4 * sizeof(float)));
        // Steps once per instance instead of once per vertex; a matrix takes one attribute per
        // column.
        glVertexAttribDivisor(3 + column, 1);
    }
    for (GLuint column = 0; column < 3; ++column) {
        glEnableVertexAttribArray(7 + column);
        glVertexAttribPointer(
            7 + column, 3, GL_FLOAT, GL_FALSE, stride,
            GlBufferOffset(base + offsetof(InstanceData, normal) + std::size_t(column) * 3 * sizeof(float)));
        glVertexAttribDivisor(7 + column, 1);
    }
}

}  // namespace bw
