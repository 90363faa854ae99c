/*
 * Finds the memory size by trying sources in turn: the meminfo report, then sysconf's page count,
 * then a fixed 1 MB with a warning.
 */
#include "engine/platform/DeviceMemory.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#include "engine/core/Log.h"

namespace bw {
namespace {

// Division rounds down, so 512 kB would give 0 and is lifted to 1.
int ClampedMegabytes(long long kilobytes) {
    return int(std::clamp(kilobytes / 1024, 1LL, static_cast<long long>(std::numeric_limits<int>::max())));
}

}  // namespace

std::optional<long long> MemTotalKilobytes(std::istream& meminfo) {
    std::string line;
    while (std::getline(meminfo, line)) {
        std::istringstream fields(line);
        std::string name, unit;
        long long value = 0;
        if (!(fields >> name >> value) || name != "MemTotal:") continue;
        // A missing unit is read as kilobytes; an unknown unit or a value below 1 moves on to the
        // next line.
        if (value > 0 && (!(fields >> unit) || unit == "kB")) return value;
    }
    return std::nullopt;
}

int DeviceMemoryMegabytes() {
    std::ifstream meminfo("/proc/meminfo");
    if (const auto kilobytes = MemTotalKilobytes(meminfo)) return ClampedMegabytes(*kilobytes);

    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageBytes = sysconf(_SC_PAGESIZE);
    // sysconf answers -1 when it cannot tell. With 4096-byte pages, 1000000 pages are 4000000 kB,
    // or 3906 MB.
    if (pages > 0 && pageBytes > 0)
        return ClampedMegabytes(static_cast<long long>(pages) * (pageBytes / 1024));

    Log::Warning("Device memory could not be read; treating this as the smallest device (1 MB)");
    return 1;
}

}  // namespace bw
