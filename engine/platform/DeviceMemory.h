#pragma once
// How much memory the device has, as the quality settings pick by it.
#include <istream>
#include <optional>

namespace bw {

/// The MemTotal line of a /proc/meminfo report, in kilobytes; empty when it has none.
std::optional<long long> MemTotalKilobytes(std::istream& meminfo);
/// Total memory in megabytes: /proc/meminfo's MemTotal, else the physical page count; at least 1.
int DeviceMemoryMegabytes();

}  // namespace bw
