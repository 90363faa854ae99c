#pragma once
// The camera rigs that watch the player take the car from the gameplay controller when they start.
#include <string_view>

namespace bw {
class Transform;
}

namespace bw::game {

/// The transform of the gameplay controller's current car, or null (logged, naming `rig`) when
/// there is no controller or it has no car yet.
Transform* CurrentCarTransform(std::string_view rig);

}  // namespace bw::game
