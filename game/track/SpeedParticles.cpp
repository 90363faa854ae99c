/*
 * Runs two particle effects for a car: streaks, switched each frame by its speed, and a nitro
 * flame that PlayNos lights and a delayed HideNosEffect puts out. The flame's active object is the
 * state they share: HideNosEffect does nothing while it is inactive, so a stray hide does not cut
 * off the registry's sound. OnCreated must find the controller first, since OnFrame does nothing
 * without it.
 */
#include "game/track/SpeedParticles.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace bw::game {

void SpeedParticles::OnCreated() {
    playerController = object().Get<VehicleController>();
    if (!playerController)
        Log::Warning("SpeedParticles on '" + object().name +
                     "': no VehicleController on its object; no speed streaks");
    if (nosParticles) {
        nosParticles->object().SetActive(false);
        nosParticles->Stop();
    }
}

void SpeedParticles::PlayNos(bool play) {
    ParticleSystem* flame = nosParticles.Get();
    if (!flame) return;
    if (!play) {
        if (flame->IsPlaying()) HideNosEffect();
        return;
    }
    if (!flame->object().ActiveSelf()) flame->object().SetActive(true);
    // A hide left over from an earlier pickup would cut this one short: pickups at 0 s and 2 s
    // must burn until 5 s, not 3 s.
    CancelCall("HideNosEffect");
    flame->Play();
    if (AudioManager* registry = AudioManager::Instance())
        registry->PlayAnyOneShotSound(nossound, kNosVolume, true);
    CallLater("HideNosEffect", kNosSeconds);
}

void SpeedParticles::HideNosEffect() {
    CancelCall("HideNosEffect");  // whoever hides the flame first makes the pending hide moot
    ParticleSystem* flame = nosParticles.Get();
    if (!flame || !flame->object().ActiveSelf()) return;
    flame->object().SetActive(false);
    if (AudioManager* registry = AudioManager::Instance()) registry->StopAnySound();
}

void SpeedParticles::OnFrame() {
    VehicleController* car = playerController.Get();
    ParticleSystem* streaks = speedParticles.Get();
    if (!car || !streaks) return;
    const float speedKmh = car->SpeedKmh();
    if (streaks->IsEmitting()) {
        if (speedKmh <= kStreaksAboveKmh) streaks->Stop();
    } else if (speedKmh > kStreaksAboveKmh && !streaks->IsPlaying()) {
        // Old streaks finish their lives before new ones start.
        streaks->Play();
    }
}

}  // namespace bw::game
