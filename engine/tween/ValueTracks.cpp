#include "engine/tween/ValueTracks.h"

#include <cmath>

namespace bw {

void IntTrack::Apply(float eased) {
    // In double: a float holds whole numbers exactly only up to 2^24.
    const double blend = double(from_) * (1.0 - eased) + double(to_) * eased;
    setter_(int(std::lround(blend)));
}

}  // namespace bw
