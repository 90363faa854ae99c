/*
 * Runs the particle system in an engine with a fixed time step and checks emission, motion,
 * blending over life and repeatability. The fixture prepares one object whose particles do not
 * start by themselves, so each test starts them with Play or Emit and then advances time. The seed
 * test builds its own engines, since it compares two separate runs.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace bw::test {
namespace {

class ParticleSystemTest : public ::testing::Test {
protected:
    ParticleSystemTest() {
        engine.AddSystem(std::make_unique<NullRenderer>());  // headless: simulated, never drawn
        SceneObject& o = engine.CreateObject("Exhaust");
        // Activation is what reads playOnActivation, so the flag has to be cleared before the
        // object becomes active.
        o.SetActive(false);  // set up before it comes to life
        o.transform().SetPosition({0, 1, 0});
        particles = &o.Add<ParticleSystem>();
        particles->playOnActivation = false;
        particles->emissionRate = 10;
        particles->lifetimeSeconds = 0.5f;
        particles->startSpeed = 2;
        particles->spreadDegrees = 0;
        o.SetActive(true);
    }

    void RunSeconds(double seconds) { engine.RunFor(seconds, 0.02); }

    Engine engine;
    ParticleSystem* particles = nullptr;
};

TEST_F(ParticleSystemTest, PlayEmitsAtTheRateAndStopLetsTheLivingOnesFinish) {
    RunSeconds(0.1);
    EXPECT_FALSE(particles->IsPlaying());
    particles->Play();
    EXPECT_TRUE(particles->IsEmitting());
    RunSeconds(1.0);
    // Births and deaths balance at 10 × 0.5 = 5; the slack of 1 covers where the steps happen to
    // fall.
    EXPECT_NEAR(particles->ParticleCount(), 5, 1) << "10 a second living 0.5 s";
    particles->Stop();
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_TRUE(particles->IsPlaying()) << "still has particles";
    // Just over one lifetime, so even a particle born right before Stop has expired.
    RunSeconds(0.52);
    EXPECT_EQ(particles->ParticleCount(), 0);
    EXPECT_FALSE(particles->IsPlaying());
}

TEST_F(ParticleSystemTest, BurstMovesAlongItsDirectionUnderGravity) {
    particles->gravity = {0, -10, 0};
    particles->direction = {0, 0, 1};
    // A burst needs no Play: the system counts as playing while particles live, though it is not
    // emitting.
    particles->Emit(3);
    EXPECT_EQ(particles->ParticleCount(), 3);
    EXPECT_TRUE(particles->IsPlaying());
    EXPECT_FALSE(particles->IsEmitting());
    RunSeconds(0.2);
    const Particle& p = particles->Particles().front();
    // Speed 2 for 0.2 s gives 0.4 m along Z, and gravity of -10 over the same time gives a
    // vertical speed of -2.
    EXPECT_NEAR(p.position.z, 0.4f, 0.05f);
    EXPECT_LT(p.position.y, 1.0f) << "falling";
    EXPECT_NEAR(p.velocity.y, -2.0f, 0.05f);
}

TEST_F(ParticleSystemTest, DurationEndsEmissionAndCapHoldsTheCount) {
    particles->durationSeconds = 0.3f;
    particles->lifetimeSeconds = 5;
    // 0.3 s at 10 a second would give about 3 particles, so the cap of 2 is what limits them. With
    // a life of 5 s none dies before the count.
    particles->maxParticles = 2;
    particles->Play();
    RunSeconds(1.0);
    EXPECT_FALSE(particles->IsEmitting());
    EXPECT_EQ(particles->ParticleCount(), 2);
}

TEST_F(ParticleSystemTest, ColourAndSizeBlendOverLifeAndDeactivationClears) {
    particles->startColor = {1, 0, 0, 1};
    particles->endColor = {0, 0, 1, 0};
    particles->startSize = 1;
    particles->endSize = 3;
    EXPECT_EQ(particles->ColorAt(0.5f), (Color{0.5f, 0, 0.5f, 0.5f}));
    // A quarter of the way from 1 to 3 is 1.5.
    EXPECT_FLOAT_EQ(particles->SizeAt(0.25f), 1.5f);
    EXPECT_FLOAT_EQ(particles->SizeAt(2), 3) << "past the end holds the end";
    particles->Emit(4);
    particles->object().SetActive(false);
    EXPECT_EQ(particles->ParticleCount(), 0);
    particles->playOnActivation = true;
    particles->object().SetActive(true);
    EXPECT_TRUE(particles->IsEmitting());
}

TEST(ParticleSystemSeed, SameSeedSameParticles) {
    auto positionsAfterBurst = [] {
        Engine engine;
        ParticleSystem& p = engine.CreateObject("Burst").Add<ParticleSystem>();
        p.spreadDegrees = 60;
        p.emitRadiusMetres = 1;
        // Stops the emission that starts by default on activation, leaving only the burst of 10.
        p.Stop();
        p.Emit(10);
        engine.RunFrames(5);
        std::vector<float> xs;
        for (const Particle& q : p.Particles()) xs.push_back(q.position.x);
        return xs;
    };
    EXPECT_EQ(positionsAfterBurst(), positionsAfterBurst());
}

}  // namespace
}  // namespace bw::test
