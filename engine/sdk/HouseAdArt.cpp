/*
 * Computes ad pictures pixel by pixel from two colours, as RGBA bytes with full opacity.
 * HouseAdPicture only fixes size and colours; the texture holds a closure that runs Paint later.
 */
#include "engine/sdk/HouseAdArt.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/render/Texture.h"

namespace bw {
namespace {

std::uint8_t Channel(float value) {
    // Adding 0.5 rounds to the nearest step: 0.5 gives 128.0 and so 128, where plain truncation
    // would give 127.
    return std::uint8_t(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Image Paint(int width, int height, Color top, Color bottom) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(image.width) * image.height * 4);
    // Both scale with the picture: 640 x 400 gets a border of 16 pixels and bands 80 wide that
    // repeat every 320. The minimums keep tiny pictures valid, as a zero bandWidth would divide by
    // zero below.
    const int border = std::max(1, std::min(image.width, image.height) / 25);
    const int bandWidth = std::max(2, image.width / 8);
    for (int y = 0; y < image.height; ++y) {
        const float t = image.height > 1 ? float(y) / float(image.height - 1) : 0;
        for (int x = 0; x < image.width; ++x) {
            float r = top.r + (bottom.r - top.r) * t;
            float g = top.g + (bottom.g - top.g) * t;
            float b = top.b + (bottom.b - top.b) * t;
            const bool inBand = ((x + y) % (bandWidth * 4)) < bandWidth;
            const bool inBorder =
                x < border || y < border || x >= image.width - border || y >= image.height - border;
            if (inBand) r = r * 0.7f + 0.3f, g = g * 0.7f + 0.3f, b = b * 0.7f + 0.3f;
            // Applied after the band, so the frame stays dark where a band crosses it.
            if (inBorder) r *= 0.3f, g *= 0.3f, b *= 0.3f;
            std::uint8_t* pixel = &image.rgba[(size_t(y) * image.width + x) * 4];
            pixel[0] = Channel(r);
            pixel[1] = Channel(g);
            pixel[2] = Channel(b);
            pixel[3] = 255;
        }
    }
    return image;
}

}  // namespace

std::shared_ptr<Texture> HouseAdPicture(int width, int height, Color top, Color bottom) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    // Painted when first drawn: a headless run shows its ads to nobody.
    return std::make_shared<Texture>(width, height,
                                     [=](std::string&) { return Paint(width, height, top, bottom); });
}

}  // namespace bw
