/*
 * Fetches the system's linked list of interfaces, looks for the first usable one and frees the
 * list again; judging is split from fetching, so ReachabilityOf can be given a hand-made list and
 * neither changes nor frees it.
 */
#include "engine/platform/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace bw {

NetworkReachability ReachabilityOf(const ifaddrs* interfaces) {
    constexpr unsigned kUsable = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* i = interfaces; i; i = i->ifa_next) {
        // Both flags must be set, as an interface can be up without a running link. ifa_addr can
        // be null for an interface without an address, so it is tested before its family is read.
        if ((i->ifa_flags & kUsable) != kUsable || (i->ifa_flags & IFF_LOOPBACK) || !i->ifa_addr) continue;
        const int family = i->ifa_addr->sa_family;
        if (family == AF_INET || family == AF_INET6) return NetworkReachability::ViaLocalArea;
    }
    return NetworkReachability::NotReachable;
}

NetworkReachability ProbeNetworkReachability() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) {
        Log::Warning(std::string("Network interfaces could not be listed (") + std::strerror(errno) +
                     "); reporting not reachable");
        return NetworkReachability::NotReachable;
    }
    const NetworkReachability reachability = ReachabilityOf(interfaces);
    freeifaddrs(interfaces);
    return reachability;
}

}  // namespace bw
