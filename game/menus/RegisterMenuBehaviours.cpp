#include "game/menus/RegisterMenuBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/menus/CongratesMessagePanel.h"
#include "game/menus/LoadSceneAfterDelay.h"
#include "game/menus/LoadSceneOnClick.h"
#include "game/menus/RateusPopup.h"

namespace bw::game {

void RegisterMenuBehaviours() {
    ComponentRegistry::Register<LoadSceneOnClick>();
    ComponentRegistry::Register<LoadSceneAfterDelay>();
    ComponentRegistry::Register<RateusPopup>();
    ComponentRegistry::Register<CongratesMessagePanel>();
}

}  // namespace bw::game
