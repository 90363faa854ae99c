#pragma once
// The garage: one car at a time on the turntable with its name, price and four stat bars; arrows
// step through the cars, owned cars go into the four garage slots, locked ones are bought with
// coins, and a rewarded video gives coins. The class and several members carry weapon names, but
// every entry is a car. Its buttons are the UiButtons on BuyButton, SelectBtn, the arrows and the
// detail view's buttons, bound when it is created.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "game/garage/ItemCardListView.h"
#include "game/garage/ItemSpecsListView.h"
#include "game/garage/StoreItem.h"

namespace bw::game {

class StoreManager final : public Behaviour {
public:
    static inline Handle<StoreManager> instance;

    static constexpr int kVideoRewardCoins = 1000;
    static constexpr int kPointLightMinimumMegabytes = 1100;  // devices below it get no pointlight1

    std::vector<std::shared_ptr<StoreItem>> items;    // display order; a car's itemID is its place here
    std::vector<Handle<ItemCardListView>> itemsList;  // itemsList[i] is the card of items[i]
    Handle<ItemSpecsListView> Damage, Accuracy, MagSize, Reload;
    Handle<UiText> statsGunNameTxt;
    Handle<UiText> itemPrice;
    Handle<SceneObject> BuyButton, SelectBtn, SelectedBtn;
    Handle<SceneObject> nextbtnObj, prevbtnObj;
    Handle<UiButton> watchVideoAdBtn;
    Handle<SceneObject> modelsParentTransform;  // the turntable; empty: the model stands at the origin
    Handle<ParticleSystem> flamesParticles;     // replayed for each shown car; may be absent
    Handle<SceneObject> pointlight1;
    Handle<Camera> mainCamera, cinematicCamera;
    Handle<SceneObject> itemStoreObj;  // the garage interface, hidden during the purchase showcase
    Handle<SceneObject> upgradeButton, backPrimaryWeaponButton, hideUpgradeButton, weaponsContainer,
        scopesContainer;
    int defaultWeaponNumber = 1;  // the car whose saved purchase state tells the garage was set up

    // Working values.
    Handle<SceneObject> loadedItem;  // the model on the turntable
    int displayedWeaponNumber = 0;
    int selectedgun = 0;    // the car the buy button acts on
    int currentWeapon = 0;  // the index the arrows step from

    static void Describe(FieldTable<StoreManager>& t);

    void ShowGun(int gunNumber);
    void SelectGun();
    void PurchaseGun();
    void NextWeapon();
    void PreviousWeapon();
    void WatchVideoAd();
    void GiveCoinsReward();
    void UpdateLockIcons();
    /// The car id in the current slot; -1 (logged "wrong slot") for a current slot outside 1 to 4.
    int GetLastSelectedCar() const;
    void LoadDefault();
    void ShowUpgradeWeapon();
    void HideUpgradeWeapon();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void UpdateSelectionSlot(int _ItemId);
    void SaveFirstTimeDefaults();
    void ShowStats(const StoreItem& item);
    void SetModelSpinning(bool spinning);
};

}  // namespace bw::game
