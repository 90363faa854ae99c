/*
 * Finds an id's text by a linear search of the EnumNames table.
 */
#include "game/audio/SoundsID.h"

namespace bw::game {

std::string_view SoundsIDName(SoundsID id) {
    for (const auto& [name, value] : EnumNames<SoundsID>::names)
        if (value == id) return name;
    return {};
}

}  // namespace bw::game
