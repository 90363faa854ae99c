/*
 * Runs the garage: shows one car at a time with its stats and lets the player browse, select and
 * buy. Activation copies ownership from the saved state into the items' purchased flags, which
 * display, selection and purchase then read, so the flags must be current before a car is shown.
 * ShowGun puts up the model and the buttons; SelectGun and PurchaseGun act on the car shown, move
 * on to the next garage slot and store the car there unless another slot holds it. UpdateLockIcons
 * then redraws the cards.
 */
#include "game/garage/StoreManager.h"

#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/platform/AppServices.h"
#include "engine/store/StoreService.h"
#include "engine/store/StoreTransaction.h"
#include "game/ads/RewardedVideo.h"
#include "game/audio/AudioManager.h"
#include "game/cameras/AutoRotation.h"
#include "game/garage/GarageSlots.h"
#include "game/menus/MenuManager.h"
#include "game/menus/TopBar.h"
#include "game/state/CashManager.h"
#include "game/state/DataManager.h"

namespace bw::game {
namespace {

constexpr int kFreeCars = 4;  // cars 0 to 3 start owned, one in each slot
constexpr float kDetailViewYawDegrees = 45;

// An unset handle is skipped, so a scene may leave out any object switched through here.
void SetShown(const Handle<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

bool Shown(const Handle<SceneObject>& object) {
    return object && object->ActiveSelf();
}

// The garage's buttons are the UiButtons on these objects.
void BindButton(const Handle<SceneObject>& object, StoreManager* garage, void (StoreManager::*press)()) {
    // Nothing is attached when the object is unset or carries no UiButton.
    if (UiButton* button = object ? object->Get<UiButton>() : nullptr) button->clicked.Attach(garage, press);
}

void PlayGarageSound(SoundsID id) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(id);
}

// A stat fraction as its bar's number: value x 100 in the shortest general form ("57", "12.5").
std::string Percent(float fraction) {
    std::ostringstream text;
    // The stream's default of six significant digits hides float error in the product.
    text << fraction * 100;
    return text.str();
}

void ShowStat(const Handle<ItemSpecsListView>& bar, float fraction) {
    if (!bar) return;
    if (bar->Slider) bar->Slider->SetValue(fraction, false);
    if (bar->text) bar->text->text = Percent(fraction);
}

}  // namespace

// The strings are the names under which documents set these members, so the two must change
// together.
void StoreManager::Describe(FieldTable<StoreManager>& t) {
    t.Field("items", &StoreManager::items);
    t.Field("itemsList", &StoreManager::itemsList);
    t.Field("Damage", &StoreManager::Damage);
    t.Field("Accuracy", &StoreManager::Accuracy);
    t.Field("MagSize", &StoreManager::MagSize);
    t.Field("Reload", &StoreManager::Reload);
    t.Field("statsGunNameTxt", &StoreManager::statsGunNameTxt);
    t.Field("itemPrice", &StoreManager::itemPrice);
    t.Field("BuyButton", &StoreManager::BuyButton);
    t.Field("SelectBtn", &StoreManager::SelectBtn);
    t.Field("SelectedBtn", &StoreManager::SelectedBtn);
    t.Field("nextbtnObj", &StoreManager::nextbtnObj);
    t.Field("prevbtnObj", &StoreManager::prevbtnObj);
    t.Field("watchVideoAdBtn", &StoreManager::watchVideoAdBtn);
    t.Field("modelsParentTransform", &StoreManager::modelsParentTransform);
    t.Field("flamesParticles", &StoreManager::flamesParticles);
    t.Field("pointlight1", &StoreManager::pointlight1);
    t.Field("mainCamera", &StoreManager::mainCamera);
    t.Field("cinematicCamera", &StoreManager::cinematicCamera);
    t.Field("itemStoreObj", &StoreManager::itemStoreObj);
    t.Field("upgradeButton", &StoreManager::upgradeButton);
    t.Field("backPrimaryWeaponButton", &StoreManager::backPrimaryWeaponButton);
    t.Field("hideUpgradeButton", &StoreManager::hideUpgradeButton);
    t.Field("weaponsContainer", &StoreManager::weaponsContainer);
    t.Field("scopesContainer", &StoreManager::scopesContainer);
    t.Field("defaultWeaponNumber", &StoreManager::defaultWeaponNumber);
}

void StoreManager::OnCreated() {
    // The first garage created becomes the shared instance; a later one destroys its own object
    // and leaves `instance` alone.
    if (!instance) {
        instance = this;
    } else if (instance.Get() != this) {
        engine().Destroy(object());
    }
    if (watchVideoAdBtn) watchVideoAdBtn->clicked.Attach(this, &StoreManager::WatchVideoAd);
    BindButton(BuyButton, this, &StoreManager::PurchaseGun);
    BindButton(SelectBtn, this, &StoreManager::SelectGun);
    BindButton(nextbtnObj, this, &StoreManager::NextWeapon);
    BindButton(prevbtnObj, this, &StoreManager::PreviousWeapon);
    BindButton(upgradeButton, this, &StoreManager::ShowUpgradeWeapon);
    BindButton(hideUpgradeButton, this, &StoreManager::HideUpgradeWeapon);
}

void StoreManager::OnActivated() {
    if (DataManager* data = DataManager::instance.Get()) {
        WeaponStoreData& store = data->weaponStoreData;
        // No record for the default car marks a first run. The defaults must be saved before the
        // loop, or cars 0 to 3 would be recorded as not owned.
        if (!store.HasWeapon(defaultWeaponNumber)) SaveFirstTimeDefaults();
        for (const std::shared_ptr<StoreItem>& item : items) {
            if (!item) continue;
            if (store.HasWeapon(item->itemID)) {
                item->purchased = store.GetPurchaseState(item->itemID);
            } else {
                // A listed car that the saved state does not know yet gets a record as not owned.
                store.SetPurchaseState(item->itemID, false);
                item->purchased = false;
            }
        }
    }
    // Comes after the loop, since ShowGun and SelectGun choose the buttons by item->purchased.
    LoadDefault();
    AppServices* services = engine().GetSystem<AppServices>();
    // The light is hidden only when the reported memory is below the limit; without the services
    // it stays as the scene set it.
    if (services && services->DeviceMemoryMegabytes() < kPointLightMinimumMegabytes)
        SetShown(pointlight1, false);
}

// Needs a live DataManager, which OnActivated has checked. Slots 1 to 4 receive cars 0 to 3, and
// slot 1 is marked as last used, so car 0 is the one shown first. The transaction spans all the
// writes up to the end of the method.
void StoreManager::SaveFirstTimeDefaults() {
    WeaponStoreData& store = DataManager::instance->weaponStoreData;
    StoreTransaction defaults(StoreService::Of(engine()));
    for (int car = 0; car < kFreeCars; ++car) store.SetPurchaseState(car, true);
    for (int slot = 1; slot <= kGarageSlots; ++slot) SetSlotCar(store, slot, slot - 1);
    store.LastUsedSlot(1);
    Log::Info("default item settings saved");
}

// Removes the displayed model, except while the cinematic camera is enabled: PurchaseGun switches
// that camera on, and the car just bought has to stay in its view.
void StoreManager::OnDeactivated() {
    const bool showcaseOn = cinematicCamera && cinematicCamera->IsEnabled();
    if (loadedItem && !showcaseOn) {
        engine().Destroy(*loadedItem);
        loadedItem = nullptr;
    }
}

// Returns a car id, not an index into items; -1 stands for no saved data or a slot number outside
// 1 to 4.
int StoreManager::GetLastSelectedCar() const {
    if (!DataManager::instance) return -1;
    const WeaponStoreData& store = DataManager::instance->weaponStoreData;
    const int slot = store.LastUsedSlot();
    if (slot < 1 || slot > kGarageSlots) {
        Log::Error("wrong slot");
        return -1;
    }
    return SlotCar(store, slot);
}

// Finds the item whose id matches the car in the last used slot and runs it through show, select
// and card update. When none matches, as with -1, no new car is shown.
void StoreManager::LoadDefault() {
    const int car = GetLastSelectedCar();
    selectedgun = currentWeapon = car;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i] && items[i]->itemID == car) {
            ShowGun(int(i));
            SelectGun();
            UpdateLockIcons();
            return;
        }
    }
}

// Displays the item at an index: replaces the model, fills in the stats, then sets the buttons by
// ownership and by whether a slot holds the car.
void StoreManager::ShowGun(int gunNumber) {
    Log::Info("SHOW GUN CALLED" + std::to_string(gunNumber));
    if (loadedItem) {
        // The same car with its model still loaded: nothing is redone, not even the buttons, so a
        // caller that changes ownership has to set those itself.
        if (gunNumber == displayedWeaponNumber) return;
        engine().DestroyNow(*loadedItem);
        loadedItem = nullptr;
    }
    if (gunNumber < 0 || gunNumber >= int(items.size())) gunNumber = 0;  // negatives too: never past the list
    if (items.empty() || !items[gunNumber]) return;
    displayedWeaponNumber = gunNumber;
    if (flamesParticles) flamesParticles->Play();

    const StoreItem& item = *items[gunNumber];
    // An item without a model still gets its stats and buttons; loadedItem then stays null.
    if (item.ItemModel) {
        loadedItem = engine().Instantiate(*item.ItemModel, modelsParentTransform.Get());
        if (loadedItem) loadedItem->SetActive(true);
    }
    ShowStats(item);
    // PurchaseGun buys the item at this index.
    selectedgun = gunNumber;

    if (!item.purchased) {
        SetShown(SelectBtn, false);
        SetShown(SelectedBtn, false);
        SetShown(BuyButton, true);
        return;
    }
    SetShown(BuyButton, false);
    if (!DataManager::instance) return;
    WeaponStoreData& store = DataManager::instance->weaponStoreData;
    // For a car already in a slot, UpdateSelectionSlot changes no slot's car: it either rewrites
    // the same id or finds the car in another slot.
    if (SlotOf(store, item.itemID) != 0) {
        UpdateSelectionSlot(item.itemID);
        store.SetPurchaseState(item.itemID, true);
        SetShown(SelectBtn, false);
        SetShown(SelectedBtn, true);
        store.TrialWeapon(-1);
    } else {
        // Owned but in no slot: SelectBtn is offered, and SelectGun hides it once the car is
        // chosen.
        SetShown(SelectedBtn, true);
        SetShown(SelectBtn, true);
    }
}

void StoreManager::ShowStats(const StoreItem& item) {
    if (statsGunNameTxt) statsGunNameTxt->text = item.name;
    ShowStat(Damage, item.Damage);
    ShowStat(Accuracy, item.Accuracy);
    ShowStat(MagSize, item.MagSize);
    ShowStat(Reload, item.Reload);
    if (itemPrice) itemPrice->text = std::to_string(item.Price);
}

// Writes the car into the last used slot unless a different slot holds it, so this call adds no
// duplicate. With cars 0, 1, 2, 3 and slot 2 last used, car 5 replaces car 1, while car 0 changes
// nothing because slot 1 has it. A slot number outside 1 to 4 is ignored.
void StoreManager::UpdateSelectionSlot(int _ItemId) {
    if (!DataManager::instance) return;
    WeaponStoreData& store = DataManager::instance->weaponStoreData;
    const int slot = store.LastUsedSlot();
    if (slot < 1 || slot > kGarageSlots) return;
    if (!InOtherSlot(store, _ItemId, slot)) SetSlotCar(store, slot, _ItemId);
}

// Acts on displayedWeaponNumber, the car ShowGun last put up. A car not yet owned only brings up
// the buy button; no slot changes.
void StoreManager::SelectGun() {
    if (displayedWeaponNumber < 0 || displayedWeaponNumber >= int(items.size()) ||
        !items[displayedWeaponNumber])
        return;
    const StoreItem& item = *items[displayedWeaponNumber];
    if (!item.purchased) {
        SetShown(SelectBtn, false);
        SetShown(SelectedBtn, false);
        SetShown(BuyButton, true);
        UpdateLockIcons();
        return;
    }
    SetShown(BuyButton, false);
    SetShown(SelectedBtn, true);
    if (!DataManager::instance) return;
    WeaponStoreData& store = DataManager::instance->weaponStoreData;
    // With this car in all four slots there is nothing to replace, so the last used slot stays
    // where it is.
    if (InEverySlot(store, item.itemID)) {
        SetShown(SelectBtn, true);
        SetShown(SelectedBtn, true);
        UpdateLockIcons();
        return;
    }
    // The slot moves on before the write, because UpdateSelectionSlot stores into the last used
    // slot. From slot 1, a car held by no slot goes into slot 2, and slot 1 keeps its car.
    store.LastUsedSlot(store.LastUsedSlot() + 1);
    UpdateSelectionSlot(item.itemID);
    SetShown(SelectBtn, false);
    UpdateLockIcons();
}

// Pairs items with cards by index and stops at the shorter list. Without saved data no car counts
// as being in a slot, so an owned one reads "Select".
void StoreManager::UpdateLockIcons() {
    const WeaponStoreData* store = DataManager::instance ? &DataManager::instance->weaponStoreData : nullptr;
    for (size_t i = 0; i < items.size() && i < itemsList.size(); ++i) {
        ItemCardListView* card = itemsList[i].Get();
        if (!card || !items[i]) continue;
        const bool owned = items[i]->purchased;
        const bool inSlot = store && SlotOf(*store, items[i]->itemID) != 0;
        SetShown(card->lockImg, !owned);
        SetShown(card->equipedTickObj, owned && inSlot);
        if (card->carStateText) card->carStateText->text = !owned ? "Locked" : inSlot ? "Selected" : "Select";
    }
}

// Pays for the displayed car, records it, then switches to the showcase. With too few coins it
// opens the store popup, if there is a menu, and changes nothing else.
void StoreManager::PurchaseGun() {
    if (selectedgun < 0 || selectedgun >= int(items.size()) || !items[selectedgun] || !DataManager::instance)
        return;
    StoreItem& item = *items[selectedgun];
    if (item.purchased) return;  // the buy button is hidden for owned cars; never pay twice
    // Coins equal to the price are enough.
    if (CashManager::CheckMPCoins() < item.Price) {
        if (MenuManager* menus = MenuManager::instance.Get())
            menus->ShowUIPopups(menus->GetAbstractUIPopup(UIPopupsType::Store));
        return;
    }
    {
        // The coins, the ownership and the slot reach the disk together: a kill in between leaves
        // the old state or the new one, never coins gone without the car.
        StoreTransaction purchase(StoreService::Of(engine()));
        WeaponStoreData& store = DataManager::instance->weaponStoreData;
        // Takes the price from the player's coins, whatever the name suggests; GiveCoinsReward
        // adds coins through DebitMPCoins.
        CashManager::CreditMPCoins(item.Price);
        // The item's own flag is set along with the saved record, since UpdateLockIcons reads the
        // flag and not the record.
        item.purchased = true;
        store.SetPurchaseState(item.itemID, true);
        store.LastUsedSlot(store.LastUsedSlot() + 1);
        UpdateSelectionSlot(item.itemID);
    }

    // The cinematic camera takes over from the main one. Leaving it enabled also makes
    // OnDeactivated keep the model.
    if (mainCamera) mainCamera->SetEnabled(false);
    if (cinematicCamera) {
        cinematicCamera->SetEnabled(true);
        cinematicCamera->object().SetActive(true);
    }
    SetShown(itemStoreObj, false);
    // The buttons are set here because ShowGun below returns early while this car's model is
    // loaded.
    SetShown(BuyButton, false);
    SetShown(SelectBtn, false);
    SetShown(SelectedBtn, true);
    ShowGun(selectedgun);
    TopBar::onUpdateCoins.Raise();
    UpdateLockIcons();
    PlayGarageSound(SoundsID::Purchased);
}

// Steps forward by index and stops at the end without wrapping. With 5 cars, a press at index 3
// shows index 4 and hides the next button; at index 4 a press shows nothing new. An empty list
// makes `last` -1, which also ends here.
void StoreManager::NextWeapon() {
    Log::Info(std::to_string(currentWeapon) + "CLICKED");
    const int last = int(items.size()) - 1;
    if (currentWeapon >= last) return;
    ShowGun(++currentWeapon);
    PlayGarageSound(SoundsID::ButtonCick);
    if (!Shown(prevbtnObj)) SetShown(prevbtnObj, true);
    if (currentWeapon == last && Shown(nextbtnObj)) SetShown(nextbtnObj, false);
}

// Mirrors NextWeapon: stepping from 1 to 0 hides the previous button, and a step back brings a
// hidden next button back.
void StoreManager::PreviousWeapon() {
    Log::Info(std::to_string(currentWeapon) + "CLICKED");
    if (currentWeapon <= 0) return;
    ShowGun(--currentWeapon);
    PlayGarageSound(SoundsID::ButtonCick);
    if (!Shown(nextbtnObj)) SetShown(nextbtnObj, true);
    if (currentWeapon == 0 && Shown(prevbtnObj)) SetShown(prevbtnObj, false);
}

// Only hands over the callback; the coins are added in GiveCoinsReward.
void StoreManager::WatchVideoAd() {
    WatchRewardedVideo(this, &StoreManager::GiveCoinsReward);
}

void StoreManager::GiveCoinsReward() {
    CashManager::DebitMPCoins(kVideoRewardCoins);
    if (MenuManager* menus = MenuManager::instance.Get())
        menus->ShowMessagePopup("", "You have earned " + std::to_string(kVideoRewardCoins) + " coins!",
                                "Continue");
}

// Affects just the model loaded now; one without an AutoRotation is left as it is.
void StoreManager::SetModelSpinning(bool spinning) {
    if (!loadedItem) return;
    if (AutoRotation* spin = loadedItem->Get<AutoRotation>()) spin->SetEnabled(spinning);
}

// Swaps the garage's normal controls for the detail view. Spinning is switched off so that the
// fixed 45 degree yaw holds.
void StoreManager::ShowUpgradeWeapon() {
    SetShown(backPrimaryWeaponButton, false);
    SetShown(upgradeButton, false);
    SetShown(hideUpgradeButton, true);
    SetShown(weaponsContainer, false);
    SetShown(scopesContainer, true);
    SetModelSpinning(false);
    if (loadedItem) loadedItem->transform().SetLocalEuler({0, kDetailViewYawDegrees, 0});
}

// Reverses each switch made by ShowUpgradeWeapon and lets the model spin again. The yaw set there
// is not put back here.
void StoreManager::HideUpgradeWeapon() {
    SetShown(backPrimaryWeaponButton, true);
    SetShown(upgradeButton, true);
    SetShown(hideUpgradeButton, false);
    SetShown(weaponsContainer, true);
    SetShown(scopesContainer, false);
    SetModelSpinning(true);
}

}  // namespace bw::game
