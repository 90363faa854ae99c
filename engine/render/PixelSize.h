#pragma once

namespace bw {

/// A size in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelSize&) const = default;
};

}  // namespace bw
