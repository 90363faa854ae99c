#pragma once

namespace bw::game {

/// Makes every engine behaviour type (physics, sound, rendering, UI, navigation, characters, vehicles)
/// nameable in scene and template documents.
void RegisterEngineBehaviours();

}  // namespace bw::game
