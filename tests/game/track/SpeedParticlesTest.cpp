/*
 * Drives the two particle effects of one car and checks what is emitting, active or audible after
 * a set stretch of engine time. The streaks depend on the speed held, so their cases are tables of
 * stretches; the nitro flame depends on a countdown that PlayNos starts. The flame shares one
 * audio source with other sounds. Tests that look at that source call SoundRegistry() first and
 * keep the reference, while the others run the car without asking for a registry.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/game/track/CarEffectsFixture.h"

namespace bw::game::test {
namespace {

using SpeedParticlesTest = CarEffectsTest;

// Gives the object carrying the flame's particles, since hiding the flame switches that object
// off. The car must have nosParticles set, so the bare car further down cannot be passed here.
SceneObject& FlameOf(SpeedParticles& car) {
    return car.nosParticles->object();
}

TEST_F(SpeedParticlesTest, WakesWithItsOwnControllerAndTheFlameHidden) {
    SpeedParticles& car = PlayerCar();
    EXPECT_EQ(car.playerController.Get(), car.object().Get<VehicleController>());
    EXPECT_FALSE(FlameOf(car).ActiveSelf()) << "authored showing, hidden until a pickup";
    engine.RunFor(0.5);
    EXPECT_FALSE(car.nosParticles->IsPlaying());
    EXPECT_FALSE(car.speedParticles->IsPlaying()) << "a car at rest shows no streaks";
}

// The streaks follow the speed, one held stretch after another.
struct Stretch {
    float speedKmh;
    double seconds;  // 0: one frame
    bool emittingAfter;
};
// The stretches run in order on the same car, so each one starts with the streaks the previous one
// left behind.
struct StreakCase {
    // Becomes part of the test's name, so it must be unique within the table and made of letters
    // and digits.
    const char* name;
    std::vector<Stretch> stretches;
};

class Streaks : public CarEffectsTest, public ::testing::WithParamInterface<StreakCase> {};

TEST_P(Streaks, ShowWhileTheCarIsFasterThanAHundred) {
    SpeedParticles& car = PlayerCar();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    for (size_t i = 0; i < GetParam().stretches.size(); ++i) {
        const Stretch& s = GetParam().stretches[i];
        DriveAt(car, s.speedKmh, s.seconds);
        // Stops the case if the speed drifted, because the emission check would then be judged
        // against the wrong side of the limit.
        ASSERT_FLOAT_EQ(car.playerController->SpeedKmh(), s.speedKmh) << "the car kept its speed";
        EXPECT_EQ(car.speedParticles->IsEmitting(), s.emittingAfter)
            << "stretch " << i << " at " << s.speedKmh;
    }
}

// The limit is strict: 100 held for a second emits nothing, while 100.1 emits within one frame. In
// the last row emission stops at 60, is still off after 0.1 s back at 140, and is on again once
// 0.5 s more have passed.
INSTANTIATE_TEST_SUITE_P(
    Table, Streaks,
    ::testing::Values(
        StreakCase{"NotAtExactlyAHundred", {{100.0f, 0, false}, {100.0f, 1.0, false}}},
        StreakCase{"StartJustAbove", {{100.1f, 0, true}}},
        StreakCase{"StopWhenBackAtAHundred", {{140.0f, 0.5, true}, {100.0f, 0, false}}},
        StreakCase{"RestartOnlyOnceTheOldStreaksDied",
                   {{140.0f, 0.5, true}, {60.0f, 0.1, false}, {140.0f, 0.1, false}, {140.0f, 0.5, true}}}),
    [](const auto& i) { return std::string{i.param.name}; });

TEST_F(SpeedParticlesTest, ASecondPickupKeepsTheFlameAndItsLoopUntilThreeSecondsAfterIt) {
    AudioSource& shared = SoundRegistry();
    SpeedParticles& car = PlayerCar();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);

    car.PlayNos(true);
    EXPECT_TRUE(FlameOf(car).ActiveSelf());
    EXPECT_TRUE(car.nosParticles->IsEmitting());
    EXPECT_EQ(shared.clip, car.nossound);
    EXPECT_TRUE(shared.loop);
    EXPECT_FLOAT_EQ(shared.volume, 0.5f);
    engine.RunFor(2.0);
    car.PlayNos(true);
    // This is 4.9 s after the first pickup, past its own end at 3 s, but only 2.9 s after the
    // second. The 0.2 s run further down crosses the second one's end at 5 s.
    engine.RunFor(2.9);
    EXPECT_TRUE(FlameOf(car).ActiveSelf()) << "the second pickup restarted the three seconds";
    EXPECT_TRUE(shared.IsPlaying()) << "the nitro loop goes round";

    engine.RunFor(0.2);
    EXPECT_FALSE(FlameOf(car).ActiveSelf());
    EXPECT_FALSE(car.nosParticles->IsPlaying());
    EXPECT_FALSE(shared.IsPlaying());
}

TEST_F(SpeedParticlesTest, ThePauseHoldsTheFlame) {
    SpeedParticles& car = PlayerCar();
    car.PlayNos(true);
    // At this scale ten seconds of running add about a billionth of a second of game time, so the
    // countdown has to follow scaled time to pass.
    engine.clock().SetTimeScale(1e-10f);
    engine.RunFor(10.0);
    EXPECT_TRUE(FlameOf(car).ActiveSelf());
    engine.clock().SetTimeScale(1.0f);
    engine.RunFor(3.1);
    EXPECT_FALSE(FlameOf(car).ActiveSelf());
}

// Both ways of putting a burning flame out end it and the shared source at once, whatever that plays.
struct EndCase {
    const char* name;
    void (*end)(SpeedParticles&);
};

class PutOut : public CarEffectsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PutOut, EndsTheFlameAndTheSharedSourceAtOnce) {
    AudioSource& shared = SoundRegistry();
    SpeedParticles& car = PlayerCar();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    car.PlayNos(true);
    engine.RunFor(0.5);
    // Another clip is started over the nitro loop, so the checks below cover stopping the source
    // whatever it plays.
    AudioManager::Instance()->PlayAnyOneShotSound(engine.assets().Load<AudioClip>("sounds/reversebeep.wav"),
                                                  1, true);

    GetParam().end(car);
    EXPECT_FALSE(FlameOf(car).ActiveSelf());
    EXPECT_FALSE(shared.IsPlaying());

    // The first countdown had 2.5 s left when the flame was put out. Had it survived, it would
    // hide this new flame before the check at 2.9 s.
    car.PlayNos(true);
    engine.RunFor(2.9);
    EXPECT_TRUE(FlameOf(car).ActiveSelf()) << "a later pickup gets its full three seconds";
}

INSTANTIATE_TEST_SUITE_P(
    Table, PutOut,
    ::testing::Values(EndCase{"PlayNosFalse", [](SpeedParticles& c) { c.PlayNos(false); }},
                      EndCase{"HideNosEffect", [](SpeedParticles& c) { c.HideNosEffect(); }}),
    [](const auto& i) { return std::string{i.param.name}; });

// The counterpart of PutOut: the same two calls, made with no flame burning, must not stop a sound
// that something else started.
TEST_F(SpeedParticlesTest, WithoutAFlameShowingTheSharedSourceIsLeftAlone) {
    AudioSource& shared = SoundRegistry();
    SpeedParticles& car = PlayerCar();
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    AudioManager::Instance()->PlayAnyOneShotSound(engine.assets().Load<AudioClip>("sounds/reversebeep.wav"),
                                                  1, true);

    car.PlayNos(false);
    car.HideNosEffect();
    EXPECT_TRUE(shared.IsPlaying()) << "the countdown beep is not the nitro's to stop";
}

TEST_F(SpeedParticlesTest, MissingPartsAndAMissingRegistryAreHarmless) {
    ASSERT_EQ(AudioManager::Instance(), nullptr);
    SpeedParticles& car = PlayerCar();
    car.PlayNos(true);
    engine.RunFor(3.1);
    EXPECT_FALSE(FlameOf(car).ActiveSelf()) << "the flame still burns its time without sound";

    // The capture has to exist before the spawn, as the message is logged while the object is
    // being created.
    LogCapture log;
    SceneObject& bare = Spawn(R"({"object": {"name": "Bare", "components": [{"type": "SpeedParticles"}]}})");
    EXPECT_TRUE(log.Contains("SpeedParticles on 'Bare': no VehicleController"));
    SpeedParticles& empty = *bare.Get<SpeedParticles>();
    empty.PlayNos(true);
    empty.PlayNos(false);
    empty.HideNosEffect();
    EXPECT_FALSE(empty.IsAnyCallPending()) << "without a flame a pickup does nothing";
    // Nothing is checked after this; the frames only have to run through with the parts absent.
    engine.RunFor(0.5);
}

}  // namespace
}  // namespace bw::game::test
