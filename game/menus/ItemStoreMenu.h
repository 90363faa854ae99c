#pragma once
// The garage panel's wiring (back, and next to its successor); the showroom on the same panel is
// game/garage's StoreManager.
#include "game/menus/AbstractMenu.h"

namespace bw::game {

class ItemStoreMenu final : public AbstractMenu {
public:
    static void Describe(FieldTable<ItemStoreMenu>& t) { DescribeMenu(t); }
};

}  // namespace bw::game
