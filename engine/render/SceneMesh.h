#pragma once
// A mesh renderer as one frame sees it: placed and boxed once, drawn by any number of passes.
#include <memory>

#include "engine/render/Bounds.h"
#include "engine/render/Mat4.h"

namespace bw {

class Mesh;
class MeshRenderer;

struct SceneMesh {
    const MeshRenderer* renderer = nullptr;
    Mat4 model;
    Bounds worldBounds;
    // The middle one of the model's three axis scales, for choosing the mesh's detail: a tall
    // pillar switches by its girth, not its height.
    float scale = 1;
    // What the passes draw: the renderer's mesh or a coarser detail of it for the first camera's
    // distance (a pointer into the renderer or its mesh, which outlive the frame).
    const std::shared_ptr<Mesh>* drawn = nullptr;
};

}  // namespace bw
