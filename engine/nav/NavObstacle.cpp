/*
 * Adds its boxes to the build geometry as blockers, and marks the navigation system stale when it
 * is activated or deactivated.
 */
#include "engine/nav/NavObstacle.h"

#include "engine/nav/NavSystem.h"

namespace bw {

void NavObstacle::AddTo(NavGeometry& geometry) const {
    const Transform::Pose pose = transform().WorldPose();
    for (const NavBox& box : boxes) geometry.AddBlocker(box, pose);
}

void NavObstacle::OnActivated() {
    NavSystem::Of(engine()).MarkStale();
}
void NavObstacle::OnDeactivated() {
    NavSystem::Of(engine()).MarkStale();
}

}  // namespace bw
