#include "game/promotions/RegisterPromotionBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/promotions/CrossPromitionAD.h"
#include "game/promotions/UTM_Class.h"
#include "game/promotions/UTM_Handler.h"

namespace bw::game {

void RegisterPromotionBehaviours() {
    ComponentRegistry::Register<CrossPromitionAD>();
    ComponentRegistry::Register<UTM_Class>();
    ComponentRegistry::Register<UTM_Handler>();
}

}  // namespace bw::game
