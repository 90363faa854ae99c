#pragma once
// Small camera-facing sprites born at the object, moving on their own and fading over their life:
// speed streaks, exhaust flames, tyre smoke, bursts. Particles move in world space, so a moving
// emitter leaves a trail. They are simulated on scaled time in the frame callbacks, with or
// without a renderer; the renderer draws them.
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"
#include "engine/render/Texture.h"

namespace bw {

struct Particle {
    Vec3 position;  // world metres
    Vec3 velocity;  // world metres per second
    float ageSeconds = 0;
    float lifetimeSeconds = 1;

    float LifeFraction() const { return lifetimeSeconds > 0 ? ageSeconds / lifetimeSeconds : 1.0f; }
};

class ParticleSystem final : public Behaviour {
public:
    bool playOnActivation = true;   // starts emitting each time it becomes active
    float emissionRate = 20.0f;     // particles per second while emitting (0: only Emit bursts)
    float durationSeconds = 0.0f;   // emission stops by itself after this long; 0 never
    float lifetimeSeconds = 1.0f;   // each particle's life
    float startSpeed = 5.0f;        // metres per second at birth
    Vec3 direction{0, 1, 0};        // in the object's own axes; particles leave along it
    float spreadDegrees = 15.0f;    // half-angle of the cone around the direction
    float emitRadiusMetres = 0.0f;  // births scatter within this sphere around the object
    float startSize = 0.5f;         // metres across at birth
    float endSize = 1.0f;           // metres across at the end of life
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};        // colours blend from start to end over each particle's life
    Vec3 gravity{0, 0, 0};             // world metres per second², e.g. {0, -9.81, 0}; smoke rises with +Y
    float stretchSeconds = 0.0f;       // > 0 draws each particle drawn out along its velocity this long
    bool additive = false;             // adds light (flames, streaks) instead of covering (smoke)
    std::shared_ptr<Texture> texture;  // null: a soft round dot
    int maxParticles = 500;            // births beyond this many living particles are dropped
    int seed = 1;                      // the same seed gives the same particles

    static void Describe(FieldTable<ParticleSystem>& t) {
        t.Field("playOnActivation", &ParticleSystem::playOnActivation);
        t.Field("emissionRate", &ParticleSystem::emissionRate);
        t.Field("durationSeconds", &ParticleSystem::durationSeconds);
        t.Field("lifetimeSeconds", &ParticleSystem::lifetimeSeconds);
        t.Field("startSpeed", &ParticleSystem::startSpeed);
        t.Field("direction", &ParticleSystem::direction);
        t.Field("spreadDegrees", &ParticleSystem::spreadDegrees);
        t.Field("emitRadiusMetres", &ParticleSystem::emitRadiusMetres);
        t.Field("startSize", &ParticleSystem::startSize);
        t.Field("endSize", &ParticleSystem::endSize);
        t.Field("startColor", &ParticleSystem::startColor);
        t.Field("endColor", &ParticleSystem::endColor);
        t.Field("gravity", &ParticleSystem::gravity);
        t.Field("stretchSeconds", &ParticleSystem::stretchSeconds);
        t.Field("additive", &ParticleSystem::additive);
        t.Field("texture", &ParticleSystem::texture);
        t.Field("maxParticles", &ParticleSystem::maxParticles);
        t.Field("seed", &ParticleSystem::seed);
        t.Method("Play", &ParticleSystem::Play);
        t.Method("Stop", &ParticleSystem::Stop);
        t.Method("Clear", &ParticleSystem::Clear);
    }

    /// Starts emitting at the rate (again from the start of its duration).
    void Play();
    /// Stops emitting; living particles finish their lives.
    void Stop();
    /// Removes every living particle at once.
    void Clear();
    /// Births `count` particles now, playing or not (up to maxParticles).
    void Emit(int count);

    bool IsEmitting() const { return emitting_; }
    /// Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    int ParticleCount() const { return int(particles_.size()); }
    const std::vector<Particle>& Particles() const { return particles_; }

    Color ColorAt(float lifeFraction) const;
    float SizeAt(float lifeFraction) const;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void Simulate(float seconds);
    Vec3 RandomDirection(Vec3 axis);
    Vec3 RandomInUnitSphere();

    std::vector<Particle> particles_;
    std::minstd_rand random_;
    bool emitting_ = false;
    float emittingSeconds_ = 0;
    float birthsOwed_ = 0;  // fractions of a particle carried to the next frame
    bool warnedFull_ = false;
};

}  // namespace bw
