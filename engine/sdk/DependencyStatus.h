#pragma once
// The outcome of the analytics SDK's readiness check.
#include <string_view>

namespace bw {

enum class DependencyStatus { Available, UnavailableMissing };

constexpr std::string_view DependencyStatusName(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "UnavailableMissing";
}

}  // namespace bw
