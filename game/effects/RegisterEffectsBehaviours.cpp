#include "game/effects/RegisterEffectsBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/effects/FlashImage.h"
#include "game/effects/TextAnimation.h"

namespace bw::game {

void RegisterEffectsBehaviours() {
    ComponentRegistry::Register<FlashImage>();
    ComponentRegistry::Register<TextAnimation>();
}

}  // namespace bw::game
