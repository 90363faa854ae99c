/*
 * Keeps the garage's slots and counters in fields that a key table resets and loads, and whose
 * setters store each change. Purchase states take another path: they have no field and are read
 * from and written to the store directly, under a key made from the car id. They are therefore
 * current even before LoadWeaponStoreData, while the fields still hold defaults.
 */
#include "game/state/WeaponStoreData.h"

#include <string>

namespace bw::game {
namespace {

constexpr std::string_view kSelectedItem1 = "selectedItem1";
constexpr std::string_view kSelectedItem2 = "selectedItem2";
constexpr std::string_view kSelectedItem3 = "selectedItem3";
constexpr std::string_view kSelectedItem4 = "selectedItem4";
constexpr std::string_view kLastUsedSlot = "lastusedslot";
constexpr std::string_view kTrialWeapon = "trialWeapon";
constexpr std::string_view kSecondaryWeapon = "secondaryWeapon";
constexpr std::string_view kGrenadeAmount = "grenadeAmount";

constexpr int kSlotCount = 4;

// Car 12 gets the key "12". A decimal number can't equal one of the named keys above, so the two
// kinds share one store without clashing.
std::string PurchaseKey(int carId) {
    return std::to_string(carId);
}

// Only the step past the last slot wraps; smaller values, 0 and negatives too, pass unchanged.
int WrapSlot(int slot) {
    return slot > kSlotCount ? 1 : slot;
}

}  // namespace

const std::vector<SavedKey<WeaponStoreData>>& WeaponStoreData::SavedKeys() {
    // In the lastusedslot row the 0 only fills the lastValue position, which integers ignore, so
    // that WrapSlot can follow as the rule. The rule tells users of the table what the setter
    // stores; the setter applies WrapSlot itself, and the two must agree.
    static const std::vector<SavedKey<WeaponStoreData>> keys = {
        Saved(kSelectedItem1, &WeaponStoreData::selectedItem1, &WeaponStoreData::SelectedItem1, 0),
        Saved(kSelectedItem2, &WeaponStoreData::selectedItem2, &WeaponStoreData::SelectedItem2, 1),
        Saved(kSelectedItem3, &WeaponStoreData::selectedItem3, &WeaponStoreData::SelectedItem3, 2),
        Saved(kSelectedItem4, &WeaponStoreData::selectedItem4, &WeaponStoreData::SelectedItem4, 3),
        // Read back too, so the garage resumes at the slot the player left it on.
        Saved(kLastUsedSlot, &WeaponStoreData::lastUsedSlot, &WeaponStoreData::LastUsedSlot, 4, 0, WrapSlot),
        Saved(kTrialWeapon, &WeaponStoreData::trialWeapon, &WeaponStoreData::TrialWeapon, -1),
        Saved(kSecondaryWeapon, &WeaponStoreData::secondaryWeapon, &WeaponStoreData::SecondaryWeapon, 6),
        Saved(kGrenadeAmount, &WeaponStoreData::grenadeAmount, &WeaponStoreData::GrenadeAmount, 3),
    };
    return keys;
}

void WeaponStoreData::LoadWeaponStoreData() {
    // Loading bypasses the setters, so a stored slot is taken as it is, without wrapping.
    for (const SavedKey<WeaponStoreData>& key : SavedKeys()) key.load(*this, saved);
}

void WeaponStoreData::SelectedItem1(int value) {
    saved.WriteInt(kSelectedItem1, selectedItem1 = value);
}
void WeaponStoreData::SelectedItem2(int value) {
    saved.WriteInt(kSelectedItem2, selectedItem2 = value);
}
void WeaponStoreData::SelectedItem3(int value) {
    saved.WriteInt(kSelectedItem3, selectedItem3 = value);
}
void WeaponStoreData::SelectedItem4(int value) {
    saved.WriteInt(kSelectedItem4, selectedItem4 = value);
}
void WeaponStoreData::LastUsedSlot(int value) {
    // The wrapped slot goes to both the field and the store: 5 becomes 1, while 4 stays 4.
    saved.WriteInt(kLastUsedSlot, lastUsedSlot = WrapSlot(value));
}
void WeaponStoreData::TrialWeapon(int value) {
    saved.WriteInt(kTrialWeapon, trialWeapon = value);
}
void WeaponStoreData::SecondaryWeapon(int value) {
    saved.WriteInt(kSecondaryWeapon, secondaryWeapon = value);
}
void WeaponStoreData::GrenadeAmount(int value) {
    saved.WriteInt(kGrenadeAmount, grenadeAmount = value);
}

// Tests for presence, not ownership: after SetPurchaseState(7, false), HasWeapon(7) is true and
// GetPurchaseState(7) is false.
bool WeaponStoreData::HasWeapon(int key) const {
    return saved.HasKey(PurchaseKey(key));
}

void WeaponStoreData::SetPurchaseState(int key, bool value) {
    AddWeaponPurchaseState(key, value);
}

void WeaponStoreData::ModifyState(int key, bool value) {
    AddWeaponPurchaseState(key, value);
}

void WeaponStoreData::AddWeaponPurchaseState(int key, bool value) {
    // False is written as 0 and does not remove the entry.
    saved.WriteBool(PurchaseKey(key), value);
}

bool WeaponStoreData::GetPurchaseState(int key) const {
    return saved.ReadBool(PurchaseKey(key), false);
}

}  // namespace bw::game
