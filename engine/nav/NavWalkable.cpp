/*
 * Supplies an object's boxes and triangles to a mesh build in world space, and marks the mesh
 * stale when the object comes or goes.
 */
#include "engine/nav/NavWalkable.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/nav/NavSystem.h"

namespace bw {

void NavWalkable::AddTo(NavGeometry& geometry) const {
    const Transform::Pose pose = transform().WorldPose();
    for (const NavBox& box : boxes) geometry.AddBox(box, pose);
    if (triangles.size() % 3 != 0)
        Log::Warning("NavWalkable on '" + object().name + "': " + std::to_string(triangles.size()) +
                     " triangle corners are not whole triangles; the last ones are left out");
    const Transform& t = transform();
    // Seven corners give triangles at 0 and 3 and leave out the last. Written as i + 2 because
    // size() - 2 would wrap round on an empty list.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        geometry.AddTriangle(t.TransformPoint(triangles[i]), t.TransformPoint(triangles[i + 1]),
                             t.TransformPoint(triangles[i + 2]));
}

void NavWalkable::OnActivated() {
    NavSystem::Of(engine()).MarkStale();
}
void NavWalkable::OnDeactivated() {
    NavSystem::Of(engine()).MarkStale();
}

}  // namespace bw
