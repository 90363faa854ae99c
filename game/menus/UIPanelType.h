#pragma once
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw::game {

/// The full-screen panels of the menu scene; scene documents name them, code compares the values.
enum class UIPanelType {
    Mainmenu = 0,
    ModeSelection = 1,
    LevelSelection = 2,
    StoreSelection = 3,
    Loading = 4
};

/// The popups of the menu scene (the rating popup also serves in the gameplay scene).
enum class UIPopupsType { Settings = 0, Store = 1, Exit = 2, CongratesMessage = 3, rateus = 4 };

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::UIPanelType> {
    static constexpr std::pair<std::string_view, game::UIPanelType> names[] = {
        {"Mainmenu", game::UIPanelType::Mainmenu},
        {"ModeSelection", game::UIPanelType::ModeSelection},
        {"LevelSelection", game::UIPanelType::LevelSelection},
        {"StoreSelection", game::UIPanelType::StoreSelection},
        {"Loading", game::UIPanelType::Loading}};
};
template <>
struct EnumNames<game::UIPopupsType> {
    static constexpr std::pair<std::string_view, game::UIPopupsType> names[] = {
        {"Settings", game::UIPopupsType::Settings},
        {"Store", game::UIPopupsType::Store},
        {"Exit", game::UIPopupsType::Exit},
        {"CongratesMessage", game::UIPopupsType::CongratesMessage},
        {"rateus", game::UIPopupsType::rateus}};
};
}  // namespace bw
