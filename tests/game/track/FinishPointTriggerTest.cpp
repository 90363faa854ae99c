/*
 * Sends cars through a finish one after another and checks the place the player ends up with. The
 * finish keeps a running place that starts at 1 and grows with computer cars until the player
 * arrives; the controller receives the result. A listener counts the event, and the captured log
 * shows what was reported, so the order of the Pass calls is the race being tested.
 */
#include <gtest/gtest.h>

#include "game/track/FinishPointTrigger.h"
#include "tests/game/track/TrackFixture.h"

namespace bw::game::test {
namespace {

class FinishPointTriggerTest : public TrackTest {
protected:
    FinishPointTrigger& Finish(const char* type) {
        return *Volume(R"({"type": "FinishPointTrigger", "fields": {"triggerType": ")" + std::string(type) +
                       R"("}})")
                    .Get<FinishPointTrigger>();
    }
    // Leaving straight away makes the next Pass of the same car a new entry and clears the volume
    // for the next car.
    void Pass(VehicleController& car, const FinishPointTrigger& finish) {
        Enter(car, finish.object());
        Leave(car);
    }
};

TEST_F(FinishPointTriggerTest, ComputerCarsAheadOfThePlayerPushItsPlaceBackAndLaterOnesDoNot) {
    VehicleController& player = CurrentCar();
    FinishPointTrigger& finish = Finish("FinishPoint");
    int reached = 0;
    finish.OnFinishedPointReached.Attach([&] { ++reached; });
    LogCapture log;

    // Two computer cars move the place from 1 to 3, where the player's crossing fixes it. The
    // third computer car must not make it 4, and the player's second crossing reports 3 again.
    Pass(Car("AI Player"), finish);
    Pass(Car("AI Player"), finish);
    Pass(player, finish);
    Pass(Car("AI Player"), finish);
    Pass(player, finish);

    EXPECT_EQ(finish.playerPositionn, 3);
    EXPECT_EQ(GameManager::instance->racePlace, 3) << "the place when the player first crossed";
    EXPECT_TRUE(finish.isPlayerReachedEndpoint);
    EXPECT_TRUE(GameManager::instance->levelCompleted);
    EXPECT_EQ(reached, 2) << "every entry of the player's car";
    EXPECT_EQ(log.Count("3 player position"), 2);
}

TEST_F(FinishPointTriggerTest, AFinishOfAnotherTypeIgnoresEveryCar) {
    VehicleController& player = CurrentCar();
    FinishPointTrigger& finish = Finish("Checkpoint");
    int reached = 0;
    finish.OnFinishedPointReached.Attach([&] { ++reached; });
    LogCapture log;

    Pass(Car("AI Player"), finish);
    Pass(player, finish);

    // Still the starting value, so the computer car was not counted either.
    EXPECT_EQ(finish.playerPositionn, 1);
    EXPECT_FALSE(finish.isPlayerReachedEndpoint);
    EXPECT_FALSE(GameManager::instance->levelCompleted);
    EXPECT_EQ(reached, 0);
    EXPECT_FALSE(log.Contains("player position"));
}

TEST_F(FinishPointTriggerTest, WithoutAControllerThePlayerStillFinishesItsPlace) {
    FinishPointTrigger& finish = Finish("FinishPoint");
    LogCapture log;
    Pass(Car("Player"), finish);
    EXPECT_TRUE(finish.isPlayerReachedEndpoint);
    EXPECT_TRUE(log.ContainsExactly("1 player position"));
}

}  // namespace
}  // namespace bw::game::test
