#pragma once
// Per-instance placement for instanced draws: each instance's model matrix (attributes 3-6) and
// normal matrix (attributes 7-9), uploaded once per pass and pointed at batch by batch.
#include <epoxy/gl.h>

#include <vector>

#include "engine/render/Mat4.h"

namespace bw {

struct InstanceData {
    float model[16];  // column-major
    float normal[9];  // column-major: the inverse transpose of the model's upper 3 × 3

    static InstanceData From(const Mat4& model);
};

class InstanceBuffer {
public:
    InstanceBuffer();
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    void Upload(const std::vector<InstanceData>& instances);
    /// Points the bound vertex array's instance attributes at the instances from `first` on.
    void Attach(int first) const;

private:
    GLuint buffer_ = 0;
};

}  // namespace bw
