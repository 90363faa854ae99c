#pragma once
// The four garage slots of the saved state, reached by number (1 to 4).
#include "game/state/WeaponStoreData.h"

namespace bw::game {

inline constexpr int kGarageSlots = 4;

/// The car id in `slot` (1 to 4); -1 for any other slot number.
int SlotCar(const WeaponStoreData& store, int slot);
/// Stores `carId` in `slot` (1 to 4); any other slot number changes nothing.
void SetSlotCar(WeaponStoreData& store, int slot, int carId);
/// The first slot holding `carId`, or 0 when none does.
int SlotOf(const WeaponStoreData& store, int carId);
/// Whether a slot other than `slot` holds `carId`.
bool InOtherSlot(const WeaponStoreData& store, int carId, int slot);
/// Whether all four slots hold `carId`.
bool InEverySlot(const WeaponStoreData& store, int carId);

}  // namespace bw::game
