/*
 * Keeps a list of particles that age, move and die in Simulate, run once per frame with the
 * clock's delta. Play and Stop switch the steady emission, which turns rate and time into whole
 * births and hands them to Emit, also callable directly for bursts. The random helpers share one
 * seeded generator, so the order of their calls is part of what a seed reproduces.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace bw {
namespace {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

// Seeded here and not in Play, so playing again continues the random sequence instead of repeating
// it.
void ParticleSystem::OnCreated() {
    random_.seed(std::uint_fast32_t(seed));
}

void ParticleSystem::OnActivated() {
    if (playOnActivation) Play();
}

void ParticleSystem::OnDeactivated() {
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    emitting_ = true;
    emittingSeconds_ = 0;
}

// The owed fraction goes too, so a later Play starts from nothing.
void ParticleSystem::Stop() {
    emitting_ = false;
    birthsOwed_ = 0;
}

void ParticleSystem::Clear() {
    particles_.clear();
}

void ParticleSystem::Emit(int count) {
    const Transform::Pose pose = transform().WorldPose();
    const Vec3 axis = (pose.rotation * direction).Normalized();
    for (int i = 0; i < count; ++i) {
        // A negative maxParticles counts as zero. The rest of the burst is dropped, and the
        // warning is logged once per system, not each frame.
        if (int(particles_.size()) >= std::max(maxParticles, 0)) {
            if (!warnedFull_)
                Log::Warning("ParticleSystem on '" + object().name +
                             "': maxParticles reached; births dropped");
            warnedFull_ = true;
            return;
        }
        Particle p;
        p.position = pose.position;
        if (emitRadiusMetres > 0) p.position += RandomInUnitSphere() * emitRadiusMetres;
        p.velocity = RandomDirection(axis) * startSpeed;
        // The minimum keeps the lifetime above zero, so age divided by lifetime stays defined.
        p.lifetimeSeconds = std::max(lifetimeSeconds, 0.001f);
        particles_.push_back(p);
    }
}

Vec3 ParticleSystem::RandomDirection(Vec3 axis) {
    if (axis.LengthSquared() < 1e-12f) axis = Vec3::Up();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    // Uniform over the spherical cap of the spread around the axis.
    const float maxAngle = std::clamp(spreadDegrees, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180;
    // Drawing the cosine evenly, not the angle, keeps directions from crowding around the axis. A
    // 60° spread gives cosines from 0.5 to 1; 0° gives the axis itself.
    const float cosAngle = 1 - unit(random_) * (1 - std::cos(maxAngle));
    const float sinAngle = std::sqrt(std::max(0.0f, 1 - cosAngle * cosAngle));
    const float turn = unit(random_) * 2 * std::numbers::pi_v<float>;
    // The helper must not be parallel to the axis, or the cross product would vanish; a nearly
    // vertical axis uses Right instead.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3::Up() : Vec3::Right();
    const Vec3 side = Cross(helper, axis).Normalized(), other = Cross(axis, side);
    return axis * cosAngle + (side * std::cos(turn) + other * std::sin(turn)) * sinAngle;
}

Vec3 ParticleSystem::RandomInUnitSphere() {
    std::uniform_real_distribution<float> side(-1.0f, 1.0f);
    for (;;) {  // rejection: about half the cube's points are inside
        const Vec3 p{side(random_), side(random_), side(random_)};
        if (p.LengthSquared() <= 1) return p;
    }
}

void ParticleSystem::OnFrame() {
    Simulate(clock().DeltaTime());
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes before the births below, so newborns start at age zero and are not moved until
    // the next step.
    std::erase_if(particles_, [&](Particle& p) {
        p.ageSeconds += seconds;
        return p.ageSeconds >= p.lifetimeSeconds;
    });
    for (Particle& p : particles_) {
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
    }
    if (!emitting_) return;
    // At rate 20, a step of 0.125 s owes 2.5: two are born and 0.5 is carried, so the next equal
    // step bears three.
    birthsOwed_ += std::max(emissionRate, 0.0f) * seconds;
    const int births = int(birthsOwed_);
    birthsOwed_ -= float(births);
    Emit(births);
    emittingSeconds_ += seconds;
    if (durationSeconds > 0 && emittingSeconds_ >= durationSeconds) Stop();
}

Color ParticleSystem::ColorAt(float lifeFraction) const {
    return Mix(startColor, endColor, std::clamp(lifeFraction, 0.0f, 1.0f));
}

float ParticleSystem::SizeAt(float lifeFraction) const {
    const float t = std::clamp(lifeFraction, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

}  // namespace bw
