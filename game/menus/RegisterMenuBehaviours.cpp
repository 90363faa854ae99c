/*
 * Fills the component registry with the menu behaviour types, one template call for each. The
 * types are listed by hand, so a new behaviour is not picked up by having a header in this folder:
 * it needs an include here and a Register line of its own.
 */
#include "game/menus/RegisterMenuBehaviours.h"

#include "engine/core/ComponentRegistry.h"
#include "game/menus/AdLoadingCover.h"
#include "game/menus/CongratesMessagePanel.h"
#include "game/menus/HighlightBottomSelectedButton.h"
#include "game/menus/HighlightSelectedEnv.h"
#include "game/menus/ItemStoreMenu.h"
#include "game/menus/LevelButtonLayout.h"
#include "game/menus/LevelController.h"
#include "game/menus/LoadingPanel.h"
#include "game/menus/MainmenuPanel.h"
#include "game/menus/MenuManager.h"
#include "game/menus/ModeSelectionMenu.h"
#include "game/menus/NavigatorButton.h"
#include "game/menus/ProfileManger.h"
#include "game/menus/QuitPanel.h"
#include "game/menus/Rate.h"
#include "game/menus/RateusPopup.h"
#include "game/menus/ScreenFitCanvas.h"
#include "game/menus/SetActiveOnClick.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/Splash.h"
#include "game/menus/SplashScript.h"
#include "game/menus/StorePanel.h"
#include "game/menus/TopBar.h"

namespace bw::game {

void RegisterMenuBehaviours() {
    ComponentRegistry::Register<RateusPopup>();
    ComponentRegistry::Register<CongratesMessagePanel>();
    ComponentRegistry::Register<MenuManager>();
    ComponentRegistry::Register<AdLoadingCover>();
    ComponentRegistry::Register<MainmenuPanel>();
    ComponentRegistry::Register<ModeSelectionMenu>();
    ComponentRegistry::Register<LevelController>();
    ComponentRegistry::Register<LevelButtonLayout>();
    ComponentRegistry::Register<LoadingPanel>();
    ComponentRegistry::Register<ItemStoreMenu>();
    ComponentRegistry::Register<SettingsPanel>();
    ComponentRegistry::Register<QuitPanel>();
    ComponentRegistry::Register<StorePanel>();
    // Separate from RateusPopup above: Rate is a plain Behaviour that swaps star textures, while
    // RateusPopup is a popup that animates and tints its stars, so a scene has to name the one
    // whose fields it fills in.
    ComponentRegistry::Register<Rate>();
    ComponentRegistry::Register<TopBar>();
    ComponentRegistry::Register<ProfileManger>();
    ComponentRegistry::Register<HighlightBottomSelectedButton>();
    ComponentRegistry::Register<HighlightSelectedEnv>();
    // The two splash types differ in how they find the next scene: Splash loads index 1,
    // SplashScript the name held in its field.
    ComponentRegistry::Register<Splash>();
    ComponentRegistry::Register<SplashScript>();
    ComponentRegistry::Register<SetActiveOnClick>();
    ComponentRegistry::Register<NavigatorButton>();
    ComponentRegistry::Register<ScreenFitCanvas>();
}

}  // namespace bw::game
