/*
 * Gives numbered access to four separately named slot accessors of the saved state, so that the
 * searches can loop over slots 1 to 4. The searches read through SlotCar.
 */
#include "game/garage/GarageSlots.h"

namespace bw::game {

int SlotCar(const WeaponStoreData& store, int slot) {
    switch (slot) {
        case 1:
            return store.SelectedItem1();
        case 2:
            return store.SelectedItem2();
        case 3:
            return store.SelectedItem3();
        case 4:
            return store.SelectedItem4();
        default:
            return -1;
    }
}

void SetSlotCar(WeaponStoreData& store, int slot, int carId) {
    switch (slot) {
        case 1:
            store.SelectedItem1(carId);
            break;
        case 2:
            store.SelectedItem2(carId);
            break;
        case 3:
            store.SelectedItem3(carId);
            break;
        case 4:
            store.SelectedItem4(carId);
            break;
        default:
            break;
    }
}

// Slots start at 1, which leaves 0 free to mean that no slot holds the car.
int SlotOf(const WeaponStoreData& store, int carId) {
    for (int slot = 1; slot <= kGarageSlots; ++slot)
        if (SlotCar(store, slot) == carId) return slot;
    return 0;
}

// With cars 0, 1, 2, 3 in the slots, the answer for car 0 is true when asked for slot 2 and false
// for slot 1.
bool InOtherSlot(const WeaponStoreData& store, int carId, int slot) {
    for (int other = 1; other <= kGarageSlots; ++other)
        if (other != slot && SlotCar(store, other) == carId) return true;
    return false;
}

bool InEverySlot(const WeaponStoreData& store, int carId) {
    for (int slot = 1; slot <= kGarageSlots; ++slot)
        if (SlotCar(store, slot) != carId) return false;
    return true;
}

}  // namespace bw::game
