#pragma once
// Pixels in memory: 8-bit RGBA, rows from the top.
#include <cstdint>
#include <vector>

namespace bw {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
};

}  // namespace bw
