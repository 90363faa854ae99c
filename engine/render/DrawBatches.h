#pragma once
// Draw order and batching: opaque surfaces grouped by material and mesh, so each group is one
// instanced draw, near to far inside a group and groups by their nearest item, so the depth test
// throws away hidden pixels before they are shaded; transparent ones after them from far to near,
// so blending comes out right. Items the fog can reach and items it cannot never share a draw: the
// fog has a program of its own.
#include <vector>

namespace bw {

class Material;
class Mesh;

struct DrawItem {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    bool transparent = false;
    float viewDistance = 0;  // metres from the camera, for the transparent order
    int source = 0;          // the caller's index of what to draw
    bool fogged = false;     // some of it lies past where the fog starts
};

/// A run of items with the same mesh and material: drawn with one call.
struct DrawBatch {
    int first = 0;
    int count = 0;
};

/// Sorts `items` and returns their batches in draw order (each batch a run of sorted items).
std::vector<DrawBatch> PlanDrawBatches(std::vector<DrawItem>& items);

}  // namespace bw
