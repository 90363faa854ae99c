/*
 * Replaces the common trigger reaction with a pickup that does not check who entered. Sound,
 * flight and count start in the same call; destruction waits for the flight's end.
 */
#include "game/track/CoinsCollection.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/GameManager.h"

namespace bw::game {

void CoinsCollection::OnFirstFrame() {
    coinsSound = object().Get<AudioSource>();
    moveTarget = kFlightOffset;
    speed = kFlightSeconds;
}

void CoinsCollection::OnTriggerEntered(const TriggerContact&) {
    if (coinsSound) coinsSound->Play();
    Tweens::MoveTo(transform(), transform().Position() + moveTarget, speed)
        .OnDone([coin = Handle<SceneObject>(&object())] {
            // A second entry starts another flight, so the coin may already be gone.
            if (coin) coin->engine().Destroy(*coin);
        });
    if (GameManager* game = GameManager::instance.Get()) game->UpdateCoinsCollected();
}

}  // namespace bw::game
