/*
 * Enters the effect behaviours of this folder in the component registry, which is what lets scene
 * and template documents name them. Every type listed derives from Behaviour and has a static
 * Describe for its fields and methods. FadeOf has no entry because it is a pair of free functions
 * that other effects call directly.
 */
#include "game/effects/RegisterEffectsBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/effects/AutoMoveObject.h"
#include "game/effects/FlashImage.h"
#include "game/effects/HandPointerUIAnim.h"
#include "game/effects/ImageScaleUpNDownAnim.h"
#include "game/effects/LeftRightMove.h"
#include "game/effects/LevelCompletePanelAnimaton.h"
#include "game/effects/LevelSelectionPanelAnim.h"
#include "game/effects/MainMenuPanelAnimation.h"
#include "game/effects/ModeSelectionPanelAnim.h"
#include "game/effects/SpriteGlowAnimations.h"
#include "game/effects/TextAnimation.h"
#include "game/effects/TrailHighlighter.h"
#include "game/effects/VideoIconAnimation.h"

namespace bw::game {

void RegisterEffectsBehaviours() {
    ComponentRegistry::Register<FlashImage>();
    ComponentRegistry::Register<TextAnimation>();
    ComponentRegistry::Register<LevelCompletePanelAnimaton>();
    ComponentRegistry::Register<ModeSelectionPanelAnim>();
    ComponentRegistry::Register<LevelSelectionPanelAnim>();
    ComponentRegistry::Register<ImageScaleUpNDownAnim>();
    // This type describes no fields and overrides no callbacks; its entry is there so that
    // documents naming it find a known type.
    ComponentRegistry::Register<MainMenuPanelAnimation>();
    ComponentRegistry::Register<AutoMoveObject>();
    ComponentRegistry::Register<HandPointerUIAnim>();
    ComponentRegistry::Register<LeftRightMove>();
    ComponentRegistry::Register<SpriteGlowAnimations>();
    ComponentRegistry::Register<TrailHighlighter>();
    ComponentRegistry::Register<VideoIconAnimation>();
}

}  // namespace bw::game
