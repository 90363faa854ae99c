/*
 * Registers the garage's three behaviour types with the component registry, so it has to run
 * before a scene that names them is loaded.
 */
#include "game/garage/RegisterGarageBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/garage/ItemCardListView.h"
#include "game/garage/ItemSpecsListView.h"
#include "game/garage/StoreManager.h"

namespace bw::game {

void RegisterGarageBehaviours() {
    ComponentRegistry::Register<StoreManager>();
    ComponentRegistry::Register<ItemSpecsListView>();
    ComponentRegistry::Register<ItemCardListView>();
}

}  // namespace bw::game
