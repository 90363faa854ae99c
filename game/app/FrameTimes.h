#pragma once
// The wall time of each frame the runner draws, summed up as a user measuring their own machine
// reads it: "frames 600, median 15.2 ms, p99 21.0 ms".
#include <string>
#include <vector>

namespace bw::game {

class FrameTimes {
public:
    void Add(double seconds) { seconds_.push_back(seconds); }
    long Count() const { return long(seconds_.size()); }
    /// Median and 99th percentile (nearest rank) in milliseconds, one decimal.
    std::string Summary() const;

private:
    std::vector<double> seconds_;
};

}  // namespace bw::game
