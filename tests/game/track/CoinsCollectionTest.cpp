/*
 * Follows a coin from the moment a car enters it until it is destroyed. Enter starts the flight
 * and running the engine completes it, while a Handle tells whether the coin still exists. As a
 * destroyed coin can no longer be asked for its position, LastSeen is added to it and writes down
 * the place and time as it goes. The count is read from the controller.
 */
#include <gtest/gtest.h>

#include "engine/ui/UiText.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

// Where and when the coin was when it went.
class LastSeen final : public Behaviour {
public:
    // Both pointers must be set before the coin goes and must outlive it, because OnDestroyed
    // writes through them.
    Vec3* position = nullptr;
    double* time = nullptr;

protected:
    void OnDestroyed() override {
        *position = transform().Position();
        *time = clock().Time();
    }
};

class CoinsCollectionTest : public TrackTest {
protected:
    // Authored with another flight, which the coin's start replaces.
    SceneObject& Coin() {
        return Volume(
            R"({"type": "AudioSource", "fields": {"playOnActivation": false, "clip": "sounds/coincollect.wav"}},
            {"type": "CoinsCollection", "fields": {"triggerType": "Coins", "moveTarget": [0, 0, 3], "speed": 2}})",
            kAt);
    }
    static constexpr Vec3 kAt{0, 2, 40};
};

TEST_F(CoinsCollectionTest, ACoinFliesTenAlongMinusXAndFiveUpInAThirdOfASecondThenGoes) {
    VehicleController& car = CurrentCar();
    SceneObject& coin = Coin();
    Vec3 lastPosition;
    double goneAt = -1;
    LastSeen& seen = coin.Add<LastSeen>();
    seen.position = &lastPosition;
    seen.time = &goneAt;
    Handle<SceneObject> alive(&coin);

    Enter(car, coin);
    const double enteredAt = engine.clock().Time();
    EXPECT_TRUE(coin.Get<AudioSource>()->IsPlaying());
    // The car leaves at once, so the rest of the flight has to go on without it.
    Leave(car);
    engine.RunFor(0.5);

    EXPECT_FALSE(alive);
    EXPECT_NEAR(lastPosition.x, kAt.x - 10, 1e-3f);
    EXPECT_NEAR(lastPosition.y, kAt.y + 5, 1e-3f);
    EXPECT_NEAR(lastPosition.z, kAt.z, 1e-3f);
    // Timed from the return of Enter, with 0.27 to 0.33 s accepted, which leaves room for the
    // frames at either end.
    EXPECT_NEAR(goneAt - enteredAt, 0.3, 0.03);
    EXPECT_EQ(GameManager::instance->coinsAmount, 1);
}

TEST_F(CoinsCollectionTest, EveryCarEnteringDuringTheFlightCountsAnotherCoin) {
    VehicleController& player = CurrentCar();
    VehicleController& computer = Car("AI Player");
    SceneObject& coin = Coin();
    Handle<SceneObject> alive(&coin);

    // Both visits must fit within one flight; the check on the handle confirms that before the
    // clock is run on.
    Enter(player, coin);
    Leave(player);
    Enter(computer, coin);
    Leave(computer);
    EXPECT_TRUE(alive) << "still in flight";
    engine.RunFor(0.5);

    EXPECT_FALSE(alive);
    EXPECT_EQ(GameManager::instance->coinsAmount, 2);
    EXPECT_EQ(GameManager::instance->coinsCollectedText->text, "2");
}

TEST_F(CoinsCollectionTest, WithoutAControllerACoinStillFliesAndGoes) {
    VehicleController& car = Car("Player");
    SceneObject& coin = Coin();
    Handle<SceneObject> alive(&coin);
    Enter(car, coin);
    engine.RunFor(0.5);
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace bw::game::test
