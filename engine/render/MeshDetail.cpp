/*
 * Walks the sorted details outward and keeps the last usable one reached.
 */
#include "engine/render/MeshDetail.h"

#include "engine/render/Mesh.h"

namespace bw {

const std::shared_ptr<Mesh>& MeshAtDistance(const std::shared_ptr<Mesh>& mesh, float distanceMetres,
                                            float scale) {
    const std::shared_ptr<Mesh>* chosen = &mesh;
    if (!mesh || scale <= 0) return *chosen;
    // At scale 4, an object 100 metres away counts as 25, so a detail from 30 is not yet drawn.
    const float atOwnSize = distanceMetres / scale;
    for (const MeshDetail& detail : mesh->Details()) {  // by rising distance
        if (atOwnSize < detail.fromMetres) break;
        // An empty detail is passed over, keeping the previous choice.
        if (detail.mesh && !detail.mesh->Indices().empty()) chosen = &detail.mesh;
    }
    return *chosen;
}

}  // namespace bw
