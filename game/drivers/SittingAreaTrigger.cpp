/*
 * Both trigger callbacks end in Seat, which checks the contact, latches the seat, poses and places
 * the figure, tells the listeners and schedules the volume's removal.
 */
#include "game/drivers/SittingAreaTrigger.h"

#include "engine/character/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "game/drivers/CharcterSelection.h"
#include "game/gameplay/CarAreaTrigger.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void SittingAreaTrigger::Describe(FieldTable<SittingAreaTrigger>& t) {
    // Seat schedules this method by the same string, so the two names must change together.
    t.Method("DestroyThisObject", &SittingAreaTrigger::DestroyThisObject);
}

void SittingAreaTrigger::Seat(const TriggerContact& contact) {
    if (contact.other.tag != CarAreaTrigger::kDriverTag || onceTriggered) return;
    GameManager* game = GameManager::instance.Get();
    CharcterSelection* selection = game ? game->charcterSelection.Get() : nullptr;
    if (!selection || !selection->isdriveButtonPressed) return;
    // Latched only after every check has passed, so a refused contact leaves the seat free for a
    // later one, while stays during the last half second cannot seat anyone twice.
    onceTriggered = true;
    SceneObject* figure = contact.other.object.Get();
    Animator* animator = figure ? figure->GetInParent<Animator>() : nullptr;
    if (animator) animator->SetBool(CharcterSelection::kSitParameter, true);
    selection->DisableNavAgent();
    // What moves is the animator's object, looked up from the touching one, which may be just a
    // part of the figure.
    if (animator)
        animator->transform().SetPositionAndRotation(transform().Position(), transform().Rotation());
    if (OnCharcterReached.HasListeners()) OnCharcterReached.Raise();
    CallLater("DestroyThisObject", kDestroyAfterSeconds);
}

void SittingAreaTrigger::DestroyThisObject() {
    engine().Destroy(object());
}

}  // namespace bw::game
