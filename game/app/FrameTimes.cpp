/*
 * Collects frame times in seconds and, on request, sorts a copy to report median and 99th
 * percentile.
 */
#include "game/app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bw::game {
namespace {

// The value below which `fraction` of the sorted values lie, by nearest rank.
double Rank(const std::vector<double>& sorted, double fraction) {
    // With 250 values and 0.99 the rank is ceil(247.5) = 248, read at index 247. `sorted` must not
    // be empty; Summary returns before that case.
    auto rank = std::size_t(std::ceil(fraction * double(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

std::string FrameTimes::Summary() const {
    if (seconds_.empty()) return "frames 0";
    std::vector<double> sorted = seconds_;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // An even count has no middle value, so the two beside the middle are averaged: for 4 values,
    // indexes 1 and 2.
    double median = n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    char line[96];
    std::snprintf(line, sizeof line, "frames %zu, median %.1f ms, p99 %.1f ms", n, median * 1000,
                  Rank(sorted, 0.99) * 1000);
    return line;
}

}  // namespace bw::game
