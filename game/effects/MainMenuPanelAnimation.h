#pragma once
// A marker on the main menu for its entrance; it has no fields and does nothing by itself.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

class MainMenuPanelAnimation final : public Behaviour {
public:
    static void Describe(FieldTable<MainMenuPanelAnimation>&) {}
};

}  // namespace bw::game
