/*
 * Decides once, at creation, whether to warn the player: the store's reason goes into the message,
 * and the panel shows until the delayed Hide destroys the object.
 */
#include "game/state/SavingNotice.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/store/StoreService.h"

namespace bw::game {

void SavingNotice::OnCreated() {
    const std::string why = StoreService::Of(engine()).WhyNotSaved();
    // An empty reason means that the store saves.
    if (why.empty() || !panel || !message) {
        engine().Destroy(object());
        return;
    }
    object().KeepAcrossSceneLoads();  // the first screen hands over quickly; the notice stays to be read
    message->text = "Progress cannot be saved: " + why +
                    ". Your saved progress is loaded; what you win now lasts until the game closes.";
    panel->SetActive(true);
    Log::Warning("told the player that progress cannot be saved: " + why);
    // Called by name, so the text must match the method entered in Describe.
    CallLater("Hide", showSeconds);
}

void SavingNotice::Hide() {
    engine().Destroy(object());
}

}  // namespace bw::game
