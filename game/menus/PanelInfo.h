#pragma once
// A panel type paired with its scene object. Kept for scene data that lists panels this way; the
// navigator itself looks panels up through each panel's own panelID.
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/menus/UIPanelType.h"

namespace bw::game {

struct PanelInfo {
    UIPanelType panelID = UIPanelType::Mainmenu;
    Handle<SceneObject> panelObj;
};

}  // namespace bw::game
