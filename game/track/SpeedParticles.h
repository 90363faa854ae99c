#pragma once
// The speed effects of a player's car: streaks while it goes faster than 100 km/h, and the nitro
// flame with its looping sound for three seconds after each nitro pickup.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/render/ParticleSystem.h"
#include "engine/vehicle/VehicleController.h"

namespace bw::game {

class SpeedParticles final : public Behaviour {
public:
    static constexpr float kStreaksAboveKmh = 100.0f;
    static constexpr float kNosSeconds = 3.0f;  // scaled time the flame burns after the latest pickup
    static constexpr float kNosVolume = 0.5f;

    Handle<ParticleSystem> speedParticles;  // the speed streaks
    Handle<ParticleSystem> nosParticles;    // the nitro flame; its object is hidden while it does not burn
    std::shared_ptr<AudioClip> nossound;  // looped on the sound registry's extra source while the flame burns

    Handle<VehicleController> playerController;  // the car's own controller, taken when it wakes

    static void Describe(FieldTable<SpeedParticles>& t) {
        t.Field("speedParticles", &SpeedParticles::speedParticles);
        t.Field("nosParticles", &SpeedParticles::nosParticles);
        t.Field("nossound", &SpeedParticles::nossound);
        t.Method("HideNosEffect", &SpeedParticles::HideNosEffect);
    }

    /// true: lights the flame and its sound for kNosSeconds (a later pickup restarts the time);
    /// false: puts a burning flame out at once. Nothing without nosParticles.
    void PlayNos(bool play);
    /// Hides the flame and stops the registry's extra source, when the flame shows.
    void HideNosEffect();

protected:
    void OnCreated() override;
    void OnFrame() override;
};

}  // namespace bw::game
