/*
 * Works out placement and world box afresh on each call, so neither can lag behind a moved object.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"

namespace bw {

Mat4 MeshRenderer::ModelMatrix() const {
    const Transform::Pose pose = transform().WorldPose();
    return Mat4::FromPose(pose.position, pose.rotation, pose.scale);
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) {
        const Vec3 at = transform().Position();
        return {at, at};
    }
    // LocalBounds may parse the mesh's file on first use.
    return mesh->LocalBounds().Transformed(ModelMatrix());
}

}  // namespace bw
