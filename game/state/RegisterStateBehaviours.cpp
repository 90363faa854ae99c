#include "game/state/RegisterStateBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"

namespace bw::game {

void RegisterStateBehaviours() {
    ComponentRegistry::Register<DataManager>();
    ComponentRegistry::Register<CashManager>();
}

}  // namespace bw::game
