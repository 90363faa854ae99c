#pragma once
// Whether the device can reach the network, and how.
struct ifaddrs;

namespace bw {

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

/// A cheap local check, no traffic: reachable via local area when some interface other than
/// loopback is up, running and has an IPv4 or IPv6 address. It says nothing about whether a given
/// server answers. Desktops never report ViaCarrier.
NetworkReachability ReachabilityOf(const ifaddrs* interfaces);
/// ReachabilityOf this machine's interfaces; NotReachable when they cannot be listed.
NetworkReachability ProbeNetworkReachability();

}  // namespace bw
