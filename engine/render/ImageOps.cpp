/*
 * Shrinks images by averaging blocks of pixels, DownsampleImage by repeating HalveImage on a copy,
 * and turns rows over in place.
 */
#include "engine/render/ImageOps.h"

#include <algorithm>

namespace bw {

Image HalveImage(const Image& source) {
    Image out;
    out.width = std::max(1, source.width / 2);
    out.height = std::max(1, source.height / 2);
    out.rgba.resize(std::size_t(out.width) * std::size_t(out.height) * 4);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            // The source pixels this one covers: two per side, three on an odd last row or column.
            const int x0 = x * 2, y0 = y * 2;
            // A source 5 wide gives 2 pixels: the first covers columns 0 and 1, the last 2 to 4.
            const int x1 = x == out.width - 1 ? source.width : std::min(x0 + 2, source.width);
            const int y1 = y == out.height - 1 ? source.height : std::min(y0 + 2, source.height);
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int sy = y0; sy < y1; ++sy)
                    for (int sx = x0; sx < x1; ++sx)
                        sum +=
                            source.rgba[(std::size_t(sy) * std::size_t(source.width) + std::size_t(sx)) * 4 +
                                        std::size_t(c)];
                const int count = (x1 - x0) * (y1 - y0);
                // Adding half the count rounds to nearest: a sum of 10 over 4 pixels gives 12 / 4
                // = 3.
                out.rgba[(std::size_t(y) * std::size_t(out.width) + std::size_t(x)) * 4 + std::size_t(c)] =
                    std::uint8_t((sum + count / 2) / count);
            }
        }
    return out;
}

void FlipRows(Image& image) {
    const auto row = std::ptrdiff_t(image.width) * 4;
    auto top = image.rgba.begin(), bottom = image.rgba.begin() + row * (image.height - 1);
    // The middle row of an odd height stays put: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < image.height / 2; ++y, top += row, bottom -= row)
        std::swap_ranges(top, top + row, bottom);
}

Image DownsampleImage(const Image& source, int halvings) {
    Image out = source;
    // An empty image must not reach HalveImage, whose output pixel would cover no source pixels
    // and divide by zero.
    for (int i = 0; i < halvings && !out.Empty() && (out.width > 1 || out.height > 1); ++i)
        out = HalveImage(out);
    return out;
}

}  // namespace bw
