#pragma once
// Distance-based detail: a mesh may carry coarser stand-ins, each drawn from its own distance on.
// Distances are for the mesh at its own size; an object scaled up switches as much farther away,
// so one unit cylinder serves a thin post and a tall tower alike.
#include <memory>
#include <vector>

namespace bw {

class Mesh;

struct MeshDetail {
    float fromMetres = 0;  // drawn at this distance from the camera and beyond
    std::shared_ptr<Mesh> mesh;
};

/// What to draw of `mesh` for an object `distanceMetres` away and scaled by `scale`: the coarsest detail
/// whose distance is reached, else the mesh itself.
const std::shared_ptr<Mesh>& MeshAtDistance(const std::shared_ptr<Mesh>& mesh, float distanceMetres,
                                            float scale);

}  // namespace bw
