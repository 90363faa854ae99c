#include "game/menus/Splash.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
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
    // The still picture of the wait hides the renderer's warm-up, which the menu's and the
    // levels' first frames would otherwise each pay for in part.
    if (Renderer* renderer = Renderer::Of(engine())) renderer->WarmUpAfterNextFrame();
}

void Splash::NextScene() {
    engine().scenes().LoadAsync(kMenuScene);
}

}  // namespace bw::game
