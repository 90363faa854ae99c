#pragma once
// A coin on the track. Any car entering it hears the coin sound, counts a coin on the gameplay
// controller and sends the coin flying off (10 m towards -x and 5 m up in 0.3 s), after which the
// coin is destroyed. The volume stays live during the flight: each entry in that time counts again.
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/math/Vec3.h"
#include "game/track/OnTrigger.h"

namespace bw::game {

class CoinsCollection final : public OnTrigger {
public:
    // Every coin flies the same way, whatever a level authored.
    static constexpr Vec3 kFlightOffset{-10, 5, 0};
    static constexpr float kFlightSeconds = 0.3f;

    Handle<AudioSource> coinsSound;   // becomes the coin's own source when it starts
    Vec3 moveTarget = kFlightOffset;  // offset of the flight, world axes, metres
    float speed = kFlightSeconds;     // seconds the flight takes

    static void Describe(FieldTable<CoinsCollection>& t) {
        DescribeTriggerType(t);
        t.Field("coinsSound", &CoinsCollection::coinsSound);
        t.Field("moveTarget", &CoinsCollection::moveTarget);
        t.Field("speed", &CoinsCollection::speed);
    }

protected:
    void OnFirstFrame() override;
    void OnTriggerEntered(const TriggerContact& contact) override;
};

}  // namespace bw::game
