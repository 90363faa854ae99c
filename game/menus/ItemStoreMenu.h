#pragma once
// The garage panel: for now only its panel wiring (back, and next to its successor). The showroom
// that browses and buys cars lives on this panel once it is built.
#include "game/menus/AbstractMenu.h"

namespace bw::game {

class ItemStoreMenu final : public AbstractMenu {
public:
    static void Describe(FieldTable<ItemStoreMenu>& t) { DescribeMenu(t); }
};

}  // namespace bw::game
