#include "game/menus/RegisterMenuBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/menus/LoadSceneAfterDelay.h"
#include "game/menus/LoadSceneOnClick.h"

namespace bw::game {

void RegisterMenuBehaviours() {
    ComponentRegistry::Register<LoadSceneOnClick>();
    ComponentRegistry::Register<LoadSceneAfterDelay>();
}

}  // namespace bw::game
