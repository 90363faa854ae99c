/*
 * Hands addresses to the system through the engine's application services. Without those services,
 * opening does nothing and the network counts as unreachable, so callers need no check of their
 * own.
 */
#include "game/menus/Links.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/AppServices.h"

namespace bw::game {

void OpenLinkAddress(Engine& engine, std::string_view address) {
    AppServices* services = engine.GetSystem<AppServices>();
    if (services && !address.empty()) services->OpenAddress(address);
}

bool NetworkReachable(Engine& engine) {
    const AppServices* services = engine.GetSystem<AppServices>();
    return services && services->Reachability() != NetworkReachability::NotReachable;
}

void OpenLinkIfReachable(Engine& engine, std::string_view address) {
    if (NetworkReachable(engine)) OpenLinkAddress(engine, address);
}

// The constant ends in "id=", so appending the running application's identifier completes the
// address.
void OpenStorePage(Engine& engine) {
    if (AppServices* services = engine.GetSystem<AppServices>())
        services->OpenAddress(std::string(kStoreDetailsAddress) + services->ApplicationId());
}

}  // namespace bw::game
