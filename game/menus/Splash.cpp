#include "game/menus/Splash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/menus/MenuManager.h"

namespace bw::game {

void Splash::OnCreated() {
    if (splash && splash.Get() != this) {
        engine().Destroy(*this);
        return;
    }
    splash = this;
}

void Splash::OnFirstFrame() {
    MenuManager::showInterAdExitPanel = true;
    MenuManager::ismainmenutriggered = false;
    CallLater("NextScene", kWaitSeconds);
}

void Splash::NextScene() {
    engine().scenes().LoadAsync(kMenuScene);
}

}  // namespace bw::game
