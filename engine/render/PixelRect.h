#pragma once
#include <algorithm>

namespace bw {

/// A rectangle of whole pixels in an image: its top-left pixel and its size, rows from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    constexpr bool Empty() const { return width <= 0 || height <= 0; }
    /// The smallest rectangle holding both; an empty one adds nothing.
    constexpr PixelRect Union(const PixelRect& other) const {
        if (other.Empty()) return *this;
        if (Empty()) return other;
        const int left = std::min(x, other.x), top = std::min(y, other.y);
        const int right = std::max(x + width, other.x + other.width);
        const int bottom = std::max(y + height, other.y + other.height);
        return {left, top, right - left, bottom - top};
    }
    /// The pixels in both; empty when they do not meet.
    constexpr PixelRect Intersection(const PixelRect& other) const {
        const int left = std::max(x, other.x), top = std::max(y, other.y);
        const int right = std::min(x + width, other.x + other.width);
        const int bottom = std::min(y + height, other.y + other.height);
        return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
    }
    constexpr bool operator==(const PixelRect&) const = default;
};

}  // namespace bw
