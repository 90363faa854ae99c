#pragma once
// The garage: the car ids in the four slots, the current slot and the per-car purchase states.
// A property reads as Name() and writes as Name(value); every write stores its key at once.
#include <map>
#include <vector>

#include "game/state/SavedKey.h"
#include "game/state/SavedValues.h"

namespace bw::game {

class WeaponStoreData {
public:
    explicit WeaponStoreData(Engine& engine) : saved(engine) {
        for (const SavedKey<WeaponStoreData>& key : SavedKeys()) key.reset(*this);
    }

    /// Every saved key of the record, in the order loading reads them.
    static const std::vector<SavedKey<WeaponStoreData>>& SavedKeys();

    /// Fills every field from the store, the current slot included; an absent key leaves the default.
    void LoadWeaponStoreData();

    int SelectedItem1() const { return selectedItem1; }
    void SelectedItem1(int value);
    int SelectedItem2() const { return selectedItem2; }
    void SelectedItem2(int value);
    int SelectedItem3() const { return selectedItem3; }
    void SelectedItem3(int value);
    int SelectedItem4() const { return selectedItem4; }
    void SelectedItem4(int value);
    /// The garage's current slot, 1 to 4. Stepping past slot 4 wraps: 5 or more stores 1.
    int LastUsedSlot() const { return lastUsedSlot; }
    void LastUsedSlot(int value);
    int TrialWeapon() const { return trialWeapon; }
    void TrialWeapon(int value);
    int SecondaryWeapon() const { return secondaryWeapon; }
    void SecondaryWeapon(int value);
    int GrenadeAmount() const { return grenadeAmount; }
    void GrenadeAmount(int value);

    // A car's purchase state lives under its id's decimal text: 1 owned, 0 or absent not owned.
    /// True when an entry exists for the car, whatever it holds.
    bool HasWeapon(int key) const;
    void SetPurchaseState(int key, bool value);
    void ModifyState(int key, bool value);
    bool GetPurchaseState(int key) const;
    /// An in-memory map that nothing fills; the stored entries above are the purchase states.
    const std::map<int, bool>& GetWeaponState() const { return weaponPurchaseStatus; }

private:
    void AddWeaponPurchaseState(int key, bool value);

    SavedValues saved;

    // Saved fields: their keys and defaults are in the table, SavedKeys().
    int selectedItem1;  // car ids, indices into the gameplay scene's car list
    int selectedItem2;
    int selectedItem3;
    int selectedItem4;
    int lastUsedSlot;
    int trialWeapon;
    int secondaryWeapon;
    int grenadeAmount;
    std::map<int, bool> weaponPurchaseStatus;
};

}  // namespace bw::game
