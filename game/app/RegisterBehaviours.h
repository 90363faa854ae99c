#pragma once

namespace bw::game {

/// Makes every engine behaviour type (physics, sound, rendering, UI, navigation, characters,
/// vehicles) nameable in scene and template documents.
void RegisterEngineBehaviours();
/// Makes every game behaviour type (saved state, sound registry, advertising front, menus) nameable.
void RegisterGameBehaviours();

}  // namespace bw::game
