/*
 * Enters three behaviour types, SavingNotice among them, in the component registry; call it before
 * loading scene documents that name them.
 */
#include "game/state/RegisterStateBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"
#include "game/state/SavingNotice.h"

namespace bw::game {

void RegisterStateBehaviours() {
    ComponentRegistry::Register<DataManager>();
    ComponentRegistry::Register<CashManager>();
    ComponentRegistry::Register<SavingNotice>();
}

}  // namespace bw::game
