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

std::string PurchaseKey(int carId) { return std::to_string(carId); }

}  // namespace

void WeaponStoreData::LoadWeaponStoreData() {
    selectedItem1 = saved.ReadInt(kSelectedItem1, selectedItem1);
    selectedItem2 = saved.ReadInt(kSelectedItem2, selectedItem2);
    selectedItem3 = saved.ReadInt(kSelectedItem3, selectedItem3);
    selectedItem4 = saved.ReadInt(kSelectedItem4, selectedItem4);
    // Read back so the garage resumes at the slot the player left it on.
    lastUsedSlot = saved.ReadInt(kLastUsedSlot, lastUsedSlot);
    trialWeapon = saved.ReadInt(kTrialWeapon, trialWeapon);
    secondaryWeapon = saved.ReadInt(kSecondaryWeapon, secondaryWeapon);
    grenadeAmount = saved.ReadInt(kGrenadeAmount, grenadeAmount);
}

void WeaponStoreData::SelectedItem1(int value) { saved.WriteInt(kSelectedItem1, selectedItem1 = value); }
void WeaponStoreData::SelectedItem2(int value) { saved.WriteInt(kSelectedItem2, selectedItem2 = value); }
void WeaponStoreData::SelectedItem3(int value) { saved.WriteInt(kSelectedItem3, selectedItem3 = value); }
void WeaponStoreData::SelectedItem4(int value) { saved.WriteInt(kSelectedItem4, selectedItem4 = value); }
void WeaponStoreData::LastUsedSlot(int value) {
    // Only the step past the last slot wraps; smaller values, 0 and negatives too, pass unchanged.
    saved.WriteInt(kLastUsedSlot, lastUsedSlot = value > kSlotCount ? 1 : value);
}
void WeaponStoreData::TrialWeapon(int value) { saved.WriteInt(kTrialWeapon, trialWeapon = value); }
void WeaponStoreData::SecondaryWeapon(int value) { saved.WriteInt(kSecondaryWeapon, secondaryWeapon = value); }
void WeaponStoreData::GrenadeAmount(int value) { saved.WriteInt(kGrenadeAmount, grenadeAmount = value); }

bool WeaponStoreData::HasWeapon(int key) const { return saved.HasKey(PurchaseKey(key)); }

void WeaponStoreData::SetPurchaseState(int key, bool value) { AddWeaponPurchaseState(key, value); }

void WeaponStoreData::ModifyState(int key, bool value) { AddWeaponPurchaseState(key, value); }

void WeaponStoreData::AddWeaponPurchaseState(int key, bool value) { saved.WriteBool(PurchaseKey(key), value); }

bool WeaponStoreData::GetPurchaseState(int key) const { return saved.ReadBool(PurchaseKey(key), false); }

}  // namespace bw::game
