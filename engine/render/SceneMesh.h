#pragma once
// A mesh renderer as one frame sees it: placed and boxed once, drawn by any number of passes.
#include "engine/render/Bounds.h"
#include "engine/render/Mat4.h"

namespace bw {

class MeshRenderer;

struct SceneMesh {
    const MeshRenderer* renderer = nullptr;
    Mat4 model;
    Bounds worldBounds;
};

}  // namespace bw
