// The garage on a small scene: its first opening, the arrows, buying and selecting through the
// buttons on screen, coins for a video, the detail view, and bad saved slots.
#include <gtest/gtest.h>

#include "game/cameras/AutoRotation.h"
#include "game/menus/TopBar.h"
#include "tests/game/garage/GarageFixture.h"

namespace bw::game::test {
namespace {

using Garage = GarageFixture;

// Four of the six cars are free and fill the four slots. The opening shows the car of the current
// slot and then moves that slot on by one.
TEST_F(Garage, TheFirstOpeningOwnsTheFourFreeCarsShowsCarZeroAndMovesTheSlotFromOneToTwo) {
    LoadAndOpen();
    EXPECT_TRUE(Logged("default item settings saved"));
    for (int car = 0; car < kFixtureCars; ++car) {
        SCOPED_TRACE(car);
        const bool free = car < 4;
        EXPECT_EQ(data->GetPurchaseState(car), free);
        EXPECT_TRUE(data->HasWeapon(car)) << "a stored 0 for every locked car";
        EXPECT_EQ(CardState(car), free ? "Selected" : "Locked");
        EXPECT_EQ(Up("Card" + std::to_string(car)), true);
        EXPECT_EQ(Find("Card" + std::to_string(car))->FindChild("Lock")->ActiveSelf(), !free);
        EXPECT_EQ(Find("Card" + std::to_string(car))->FindChild("Tick")->ActiveSelf(), free);
    }
    // Slots count from 1 and hold car numbers from 0, so slot 1 holds car 0.
    EXPECT_EQ((std::vector{Slot(1), Slot(2), Slot(3), Slot(4)}), (std::vector{0, 1, 2, 3}));
    EXPECT_EQ(data->LastUsedSlot(), 2) << "the activation's select moved the current slot on";
    // Car 0 comes from slot 1, which was current before the opening moved on to slot 2.
    EXPECT_EQ(TurntableModel(), "Model0");
    EXPECT_EQ(TextOf("CarName"), "Car 0");
    EXPECT_EQ(TextOf("Price"), "0");
    EXPECT_EQ(TextOf("DamageValue"), "30");
    EXPECT_EQ(TextOf("AccuracyValue"), "12.5");
    EXPECT_EQ(TextOf("ReloadValue"), "100");
    EXPECT_FLOAT_EQ(Find("MagSize")->Get<UiSlider>()->Value(), 0.5f);
    EXPECT_FALSE(Up("Buy"));
    EXPECT_FALSE(Up("Select"));
    EXPECT_TRUE(Up("Selected"));
    EXPECT_TRUE(Logged("SHOW GUN CALLED0"));

    // Every later opening moves the slot on again, and the defaults are not written twice.
    Find("Garage")->SetActive(false);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(TurntableModel(), "<none>") << "the model goes with the garage";
    Open();
    EXPECT_FALSE(Logged("default item settings saved"));
    // The second opening finds slot 2 current, shows its car and moves on to slot 3.
    EXPECT_EQ(data->LastUsedSlot(), 3);
    EXPECT_EQ(TurntableModel(), "Model1") << "slot 2's car";
}

TEST_F(Garage, TheArrowsStepToTheLastCarHidingNextThereAndShowingPreviousAfterTheFirstStep) {
    LoadAndOpen();
    EXPECT_FALSE(Up("Previous")) << "authored hidden";
    Press("Next");
    // The logged number is the car shown before the step, so the first press logs 0.
    EXPECT_TRUE(Logged("0CLICKED"));
    EXPECT_TRUE(Up("Previous"));
    EXPECT_EQ(TurntableModel(), "Model1");
    // Car 1 is already on show, so these four presses end at car 5, the last one.
    for (int car = 2; car < kFixtureCars; ++car) Press("Next");
    EXPECT_EQ(TurntableModel(), "Model5") << "one model at a time";
    EXPECT_FALSE(Up("Next")) << "hidden at the last car";
    EXPECT_EQ(TextOf("Price"), "900");
    EXPECT_TRUE(Up("Buy"));
    EXPECT_FALSE(Up("Select"));
    EXPECT_FALSE(Up("Selected"));

    // The last car's next press does nothing (the arrow is pressed in code: it is off screen).
    log->Clear();
    garage->NextWeapon();
    // The press is still logged with the current car, though no step follows.
    EXPECT_TRUE(Logged("5CLICKED"));
    EXPECT_EQ(garage->currentWeapon, 5);
    EXPECT_EQ(TurntableModel(), "Model5");

    for (int car = 4; car >= 0; --car) Press("Previous");
    EXPECT_EQ(TurntableModel(), "Model0");
    EXPECT_TRUE(Up("Next"));
    EXPECT_FALSE(Up("Previous")) << "hidden at the first car";
}

// One row of the purchase test: the name ends the test's name, the balance is stored before the
// garage opens, and the flag picks the set of checks.
struct BuyCase {
    const char* name;
    int balance;
    bool bought;
};

class GarageBuy : public GarageFixture, public ::testing::WithParamInterface<BuyCase> {};

// Car 4 costs 500 coins. The two balances lie on either side of the limit: 500 buys it and leaves
// 0, while 499 must leave coins, car and slot as they were.
TEST_P(GarageBuy, ExactlyThePriceBuysTheCarOneCoinShortOpensTheCoinsPopupAndStoresNothing) {
    store().SetInt("mpCoins", GetParam().balance);
    LoadAndOpen();
    int coinUpdates = 0;
    TopBar::onUpdateCoins.Attach([&coinUpdates] { ++coinUpdates; });
    for (int car = 1; car <= 4; ++car) Press("Next");
    ASSERT_EQ(TurntableModel(), "Model4");
    Press("Buy");

    if (GetParam().bought) {
        EXPECT_EQ(CashManager::CheckMPCoins(), 0);
        // A car's number is its key in the store, and 1 means owned.
        EXPECT_EQ(store().GetInt("4"), 1);
        EXPECT_EQ(CardState(4), "Selected");
        // The opening moved the slot from 1 to 2, and the purchase moves it on to 3.
        EXPECT_EQ(data->LastUsedSlot(), 3);
        EXPECT_EQ(Slot(3), 4) << "the bought car takes the next slot";
        EXPECT_EQ(CardState(2), "Select") << "slot 3's car is out of the slots";
        EXPECT_TRUE(Find("ShowcaseCamera")->Get<Camera>()->IsEnabled());
        EXPECT_TRUE(Up("ShowcaseCamera"));
        EXPECT_FALSE(Find("MainCamera")->Get<Camera>()->IsEnabled());
        EXPECT_FALSE(Up("Interface")) << "hidden for the showcase";
        EXPECT_FALSE(Up("StorePopup"));
        EXPECT_GE(coinUpdates, 1);
        EXPECT_EQ(TurntableModel(), "Model4") << "the same model, not made again";
    } else {
        EXPECT_EQ(CashManager::CheckMPCoins(), 499);
        EXPECT_EQ(store().GetInt("4"), 0);
        EXPECT_EQ(CardState(4), "Locked");
        // Still the slot that the opening left; a refused purchase does not move it.
        EXPECT_EQ(data->LastUsedSlot(), 2);
        EXPECT_TRUE(Up("StorePopup"));
        EXPECT_TRUE(Up("Interface"));
        EXPECT_EQ(coinUpdates, 0);
    }
}

// The last argument names each case from its row. Such names must be unique and made of letters
// and digits, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Balances, GarageBuy,
                         ::testing::Values(BuyCase{"ExactlyThePrice", 500, true},
                                           BuyCase{"OneCoinShort", 499, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the garage normally takes the model away with it, as the first test shows. After a
// purchase the showcase is still running round the car, so the model has to stay.
TEST_F(Garage, TheModelOutlivesAClosingDuringTheShowcase) {
    store().SetInt("mpCoins", 500);
    LoadAndOpen();
    for (int car = 1; car <= 4; ++car) Press("Next");
    Press("Buy");
    Find("Garage")->SetActive(false);
    engine.RunFrame(Clock::kHeadlessFrameSeconds);
    EXPECT_EQ(TurntableModel(), "Model4");
}

TEST_F(Garage, SelectingAnOwnedCarInNoSlotReplacesTheNextSlotsCar) {
    store().SetInt("4", 1);  // owned, in no slot
    store().SetInt("1", 1);
    // Cars 0 to 4 end up owned and car 5 locked. No slots are stored here, and the test counts on
    // cars 0 to 3 sitting in slots 1 to 4.
    for (int car : {0, 2, 3, 5}) store().SetInt(std::to_string(car), car == 5 ? 0 : 1);
    // From 1 the opening moves to slot 2, so the select below lands in slot 3, where car 2 sits.
    store().SetInt("lastusedslot", 1);
    LoadAndOpen();
    ASSERT_EQ(data->LastUsedSlot(), 2);
    for (int car = 1; car <= 4; ++car) Press("Next");
    EXPECT_EQ(CardState(4), "Select");
    EXPECT_TRUE(Up("Select"));
    EXPECT_TRUE(Up("Selected")) << "both show for an owned car in no slot";
    Press("Select");
    EXPECT_EQ(data->LastUsedSlot(), 3);
    EXPECT_EQ(Slot(3), 4);
    EXPECT_EQ(CardState(4), "Selected");
    EXPECT_EQ(CardState(2), "Select") << "the replaced car";
    EXPECT_FALSE(Up("Select"));

    // A replaced car that also sits in another slot stays "Selected".
    data->SelectedItem4(1);  // slots now 0, 1, 4, 1
    Press("Next");           // car 5, locked
    Press("Previous");
    Press("Previous");
    Press("Previous");  // car 2, in no slot
    // The current slot goes from 3 to 4, which makes the slots 0, 1, 4, 2. Car 1 loses slot 4 but
    // keeps slot 2, so its card must not change.
    Press("Select");    // into slot 4, replacing one of car 1's two slots
    EXPECT_EQ(Slot(4), 2);
    EXPECT_EQ(CardState(1), "Selected");
}

// The reward itself is pressed for in the shipped panel's test, with the ad front.
TEST_F(Garage, WithoutAnAdFrontTheVideoButtonGivesNothing) {
    // A balance other than 0 shows both a wrongly given reward and a reset.
    store().SetInt("mpCoins", 7);
    LoadAndOpen();
    Press("Video");
    EXPECT_EQ(CashManager::CheckMPCoins(), 7);
    EXPECT_FALSE(Up("Message"));
}

TEST_F(Garage, ShowGunPastTheListShowsCarZero) {
    LoadAndOpen();
    // Moves away from car 0 first, so that the fallback to it is a visible change.
    Press("Next");
    log->Clear();
    garage->ShowGun(kFixtureCars);
    // The log has the number as it was passed, 6, although the cars run from 0 to 5 and car 0 is
    // shown instead.
    EXPECT_TRUE(Logged("SHOW GUN CALLED6"));
    EXPECT_EQ(TurntableModel(), "Model0");
    EXPECT_EQ(garage->displayedWeaponNumber, 0);
    garage->ShowGun(-3);
    EXPECT_EQ(TurntableModel(), "Model0") << "a negative index never reads before the list";
}

// The slots run from 1 to 4, so 7 names none of them. The turntable stays empty, and the step to
// the next slot that an opening normally makes does not happen.
TEST_F(Garage, AStoredSlotOfSevenLogsWrongSlotAndShowsNoCar) {
    store().SetInt("1", 1);  // set up before
    store().SetInt("lastusedslot", 7);
    LoadAndOpen();
    EXPECT_TRUE(Logged("wrong slot"));
    EXPECT_EQ(TurntableModel(), "<none>");
    EXPECT_EQ(data->LastUsedSlot(), 7) << "nothing moved the slot";
}

// The model turns for a second first, so the detail view has to set the angle itself. The same
// model object is followed through the view and out of it.
TEST_F(Garage, TheDetailViewStopsTheSpinAtFortyFiveDegreesAndBringsItBack) {
    LoadAndOpen();
    engine.RunFor(1);
    Press("Upgrade");
    EXPECT_FALSE(Up("Upgrade"));
    EXPECT_FALSE(Up("Back"));
    EXPECT_TRUE(Up("HideUpgrade"));
    EXPECT_FALSE(Up("Cards"));
    EXPECT_TRUE(Up("Details"));
    SceneObject* model = Find("Model0");
    ASSERT_NE(model, nullptr);
    EXPECT_NEAR(model->transform().LocalEuler().y, 45, 0.01);
    engine.RunFor(1);
    EXPECT_NEAR(model->transform().LocalEuler().y, 45, 0.01) << "no spin in the detail view";
    Press("HideUpgrade");
    EXPECT_TRUE(Up("Upgrade") && Up("Back") && Up("Cards"));
    EXPECT_FALSE(Up("Details"));
    engine.RunFor(1);
    // From 45 degrees, one second of spin must add more than 15.
    EXPECT_GT(model->transform().LocalEuler().y, 60) << "spinning again from where it stood";
}

// The limit is inclusive: 1099 hides the light and 1100 shows it. The memory answer is set before
// each load, because the light is decided while the garage loads and opens.
TEST_F(Garage, ShowroomLightIsHiddenBelow1100Megabytes) {
    for (int megabytes : {1099, 1100}) {
        SCOPED_TRACE(megabytes);
        services->SetDeviceMemoryAnswer(megabytes);
        LoadAndOpen();
        EXPECT_EQ(Up("PointLight"), megabytes >= 1100);
    }
}

}  // namespace
}  // namespace bw::game::test
