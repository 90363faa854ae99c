/*
 * Enters the promotion behaviours into ComponentRegistry with one call.
 */
#include "game/promotions/RegisterPromotionBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/promotions/CrossPromitionAD.h"
#include "game/promotions/CustomEventsCallBack.h"
#include "game/promotions/InhouseAd.h"
#include "game/promotions/InhouseAdSlider.h"
#include "game/promotions/UTM_Class.h"
#include "game/promotions/UTM_Handler.h"
#include "game/promotions/WatchVideoADFreeCoins.h"
#include "game/promotions/des.h"

namespace bw::game {

// A new behaviour of this folder that scenes should be able to use belongs in this list. Plain
// helpers such as PromotionResponse and PromotionPicture are not behaviours and stay out of it.
void RegisterPromotionBehaviours() {
    ComponentRegistry::Register<CrossPromitionAD>();
    ComponentRegistry::Register<UTM_Class>();
    ComponentRegistry::Register<UTM_Handler>();
    ComponentRegistry::Register<InhouseAdSlider>();
    ComponentRegistry::Register<InhouseAd>();
    ComponentRegistry::Register<WatchVideoADFreeCoins>();
    ComponentRegistry::Register<CustomEventsCallBack>();
    ComponentRegistry::Register<des>();
}

}  // namespace bw::game
