#pragma once
// A button that runs one of the navigator's operations: the garage, and the links it opens.
#include <string_view>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/EnumNames.h"
#include "engine/core/FieldTable.h"

namespace bw::game {

enum class NavigatorAction { ShowGarageDirect, OnMoreGames, OnPrivacy, OnRateUs };

class NavigatorButton final : public Behaviour {
public:
    NavigatorAction action = NavigatorAction::ShowGarageDirect;

    static void Describe(FieldTable<NavigatorButton>& t) { t.Field("action", &NavigatorButton::action); }

protected:
    void OnCreated() override;

private:
    void Run() const;
};

}  // namespace bw::game

namespace bw {
template <>
struct EnumNames<game::NavigatorAction> {
    static constexpr std::pair<std::string_view, game::NavigatorAction> names[] = {
        {"ShowGarageDirect", game::NavigatorAction::ShowGarageDirect},
        {"OnMoreGames", game::NavigatorAction::OnMoreGames},
        {"OnPrivacy", game::NavigatorAction::OnPrivacy},
        {"OnRateUs", game::NavigatorAction::OnRateUs}};
};
}  // namespace bw
