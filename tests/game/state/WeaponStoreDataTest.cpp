// The garage's current slot and the per-car purchase entries.
#include <gtest/gtest.h>

#include "StateFixture.h"

namespace bw::game::test {
namespace {

using WeaponStoreDataTest = StateFixture;

TEST_F(WeaponStoreDataTest, SlotsFromFiveUpWrapToOneAndSmallerOnesPass) {
    WeaponStoreData& garage = CreateDataManager().weaponStoreData;
    // Wrapping is a reset to 1, not a remainder: 7 becomes 1, not 3. There is no lower limit, so 0
    // and -3 are stored unchanged.
    const std::vector<std::pair<int, int>> setToStored = {{5, 1}, {7, 1}, {4, 4}, {1, 1}, {0, 0}, {-3, -3}};
    for (auto [set, stored] : setToStored) {
        SCOPED_TRACE("set " + std::to_string(set));
        garage.LastUsedSlot(set);
        EXPECT_EQ(garage.LastUsedSlot(), stored);
        EXPECT_EQ(store().GetInt("lastusedslot", 99), stored);
    }
}

TEST_F(WeaponStoreDataTest, LoadingReadsTheCurrentSlotBack) {
    EXPECT_EQ(CreateDataManager().weaponStoreData.LastUsedSlot(), 4);  // fresh install
    store().SetInt("lastusedslot", 2);
    // The new slot was written past the record, so it shows only after another load.
    DataManager::instance->Init();
    EXPECT_EQ(DataManager::instance->weaponStoreData.LastUsedSlot(), 2);
}

TEST_F(WeaponStoreDataTest, PurchaseStatesLiveUnderTheCarIdAsOneOrZero) {
    WeaponStoreData& garage = CreateDataManager().weaponStoreData;
    // HasWeapon asks whether an entry exists, GetPurchaseState whether it means owned. Both follow
    // the store directly: the entries written below count without any reload.
    EXPECT_FALSE(garage.HasWeapon(7));
    EXPECT_FALSE(garage.GetPurchaseState(7));

    store().SetInt("7", 0);  // an entry holding 0: known, but not owned
    EXPECT_TRUE(garage.HasWeapon(7));
    EXPECT_FALSE(garage.GetPurchaseState(7));
    store().SetInt("7", 2);
    EXPECT_TRUE(garage.GetPurchaseState(7));

    using Writer = void (WeaponStoreData::*)(int, bool);
    // Both writers must behave alike. Passing false stores 0 and keeps the entry, so HasWeapon
    // stays true afterwards.
    for (Writer write : {&WeaponStoreData::SetPurchaseState, &WeaponStoreData::ModifyState}) {
        (garage.*write)(12, true);
        EXPECT_EQ(store().GetInt("12", -1), 1);
        EXPECT_TRUE(garage.GetPurchaseState(12));
        (garage.*write)(12, false);
        EXPECT_EQ(store().GetInt("12", -1), 0);
        EXPECT_TRUE(garage.HasWeapon(12));
    }
    // The purchases written above live in the store alone and do not show up in this collection.
    EXPECT_TRUE(garage.GetWeaponState().empty());
}

}  // namespace
}  // namespace bw::game::test
