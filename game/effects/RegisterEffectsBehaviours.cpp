#include "game/effects/RegisterEffectsBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/effects/FlashImage.h"
#include "game/effects/ImageScaleUpNDownAnim.h"
#include "game/effects/LevelCompletePanelAnimaton.h"
#include "game/effects/LevelSelectionPanelAnim.h"
#include "game/effects/MainMenuPanelAnimation.h"
#include "game/effects/ModeSelectionPanelAnim.h"
#include "game/effects/TextAnimation.h"

namespace bw::game {

void RegisterEffectsBehaviours() {
    ComponentRegistry::Register<FlashImage>();
    ComponentRegistry::Register<TextAnimation>();
    ComponentRegistry::Register<LevelCompletePanelAnimaton>();
    ComponentRegistry::Register<ModeSelectionPanelAnim>();
    ComponentRegistry::Register<LevelSelectionPanelAnim>();
    ComponentRegistry::Register<ImageScaleUpNDownAnim>();
    ComponentRegistry::Register<MainMenuPanelAnimation>();
}

}  // namespace bw::game
