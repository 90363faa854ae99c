#pragma once
// Settings that apply to every request of the network.
namespace bw {

struct RequestConfiguration {
    static constexpr int kChildDirectedUnspecified = -1;
    int childDirectedTreatment = kChildDirectedUnspecified;  // -1 unspecified, 0 no, 1 yes
};

}  // namespace bw
