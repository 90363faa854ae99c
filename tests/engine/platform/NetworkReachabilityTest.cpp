// Which interface lists count as reachable.
#include <gtest/gtest.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <vector>

#include "engine/platform/NetworkReachability.h"

namespace bw::test {
namespace {

// The two properties of an interface that the tests vary: its IFF_ flags and the family of its
// address.
struct InterfaceSpec {
    unsigned flags;
    int family;  // AF_UNSPEC: no address
};

struct ReachabilityCase {
    const char* name;
    std::vector<InterfaceSpec> interfaces;
    NetworkReachability expected;
};

// Builds the linked list getifaddrs would return.
class InterfaceList {
public:
    // Both vectors get their full size before the loop and never grow after it, because the nodes
    // point into them and a reallocation would leave those pointers dangling. Fields not set here
    // stay zero. With two specs, node 0 links to node 1 and node 1 ends the list with null.
    explicit InterfaceList(const std::vector<InterfaceSpec>& specs)
        : nodes_(specs.size()), addresses_(specs.size()) {
        for (std::size_t i = 0; i < specs.size(); ++i) {
            nodes_[i].ifa_flags = specs[i].flags;
            addresses_[i].sa_family = sa_family_t(specs[i].family);
            // getifaddrs may report an interface with a null address, so code walking the list has
            // to check before reading the family.
            nodes_[i].ifa_addr = specs[i].family == AF_UNSPEC ? nullptr : &addresses_[i];
            nodes_[i].ifa_next = i + 1 < specs.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    // The nodes belong to this object, so the pointer is valid only while the object lives. An
    // empty list is a null head.
    const ifaddrs* Head() const { return nodes_.empty() ? nullptr : nodes_.data(); }

private:
    std::vector<ifaddrs> nodes_;
    std::vector<sockaddr> addresses_;
};

// Both flags are needed: the cases with only IFF_UP or only IFF_RUNNING expect NotReachable.
constexpr unsigned kUpRunning = IFF_UP | IFF_RUNNING;

class ReachabilityTest : public ::testing::TestWithParam<ReachabilityCase> {};

TEST_P(ReachabilityTest, ClassifiesInterfaces) {
    const InterfaceList list(GetParam().interfaces);
    EXPECT_EQ(ReachabilityOf(list.Head()), GetParam().expected);
}

// AF_PACKET is a link-level address, so an interface that has only that counts no more than one
// with no address.
INSTANTIATE_TEST_SUITE_P(
    Interfaces, ReachabilityTest,
    ::testing::Values(
        ReachabilityCase{"None", {}, NetworkReachability::NotReachable},
        ReachabilityCase{
            "LoopbackOnly", {{kUpRunning | IFF_LOOPBACK, AF_INET}}, NetworkReachability::NotReachable},
        ReachabilityCase{"EthernetWithIpv4",
                         {{kUpRunning | IFF_LOOPBACK, AF_INET}, {kUpRunning, AF_INET}},
                         NetworkReachability::ViaLocalArea},
        ReachabilityCase{"WifiWithIpv6Only", {{kUpRunning, AF_INET6}}, NetworkReachability::ViaLocalArea},
        ReachabilityCase{"UpButNoCable", {{IFF_UP, AF_INET}}, NetworkReachability::NotReachable},
        ReachabilityCase{"DownInterface", {{IFF_RUNNING, AF_INET}}, NetworkReachability::NotReachable},
        ReachabilityCase{"LinkWithoutAddress",
                         {{kUpRunning, AF_PACKET}, {kUpRunning, AF_UNSPEC}},
                         NetworkReachability::NotReachable}),
    [](const auto& info) { return std::string{info.param.name}; });

}  // namespace
}  // namespace bw::test
