/*
 * Hands addresses to a helper program and answers the network and memory questions from the
 * machine, afresh on each call.
 */
#include "engine/platform/DesktopServices.h"

#include "engine/platform/AddressPolicy.h"
#include "engine/platform/DetachedProcess.h"
#include "engine/platform/DeviceMemory.h"

namespace bw {

// An empty starter, the default, is replaced by StartDetached, so starter_ is callable from here
// on.
DesktopServices::DesktopServices(std::string applicationId, ProgramStarter starter)
    : BasicAppServices(std::move(applicationId)), starter_(starter ? std::move(starter) : StartDetached) {}

void DesktopServices::OpenAddress(std::string_view address) {
    if (IsOpenableAddress(address)) starter_(kAddressOpener, std::string(address));
}

NetworkReachability DesktopServices::Reachability() const {
    return ProbeNetworkReachability();
}

int DesktopServices::DeviceMemoryMegabytes() const {
    // Without bw:: the name would find this method and call itself without end.
    return bw::DeviceMemoryMegabytes();
}

}  // namespace bw
