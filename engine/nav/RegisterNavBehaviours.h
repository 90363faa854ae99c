#pragma once
namespace bw {

/// Makes the navigation behaviours (NavWalkable, NavObstacle, NavAgent) nameable in scene and
/// template documents.
void RegisterNavBehaviours();

}  // namespace bw
