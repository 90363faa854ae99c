#pragma once

namespace bw::game {

/// Makes the camera rigs and model spinners nameable in scene and template documents.
void RegisterCameraBehaviours();

}  // namespace bw::game
