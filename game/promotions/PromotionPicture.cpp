/*
 * Turns untrusted bytes into an RGBA texture, checking the file size, then the dimensions in the
 * header, and only then decoding. Each refusal returns null with a reason in error.
 */
#include "game/promotions/PromotionPicture.h"

#include <stb_image.h>

#include "engine/render/Texture.h"

namespace bw::game {

std::shared_ptr<Texture> PromotionPicture::Decode(std::string_view bytes, std::string& error) {
    if (bytes.empty()) {
        error = "the picture is empty";
        return nullptr;
    }
    // This limit also guarantees that the length fits the int stb_image takes.
    if (bytes.size() > kMaxBytes) {
        error = "the picture is larger than " + std::to_string(kMaxBytes) + " bytes";
        return nullptr;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    // Reads only the header, so an oversized picture is refused before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = std::string("not a picture: ") + stbi_failure_reason();
        return nullptr;
    }
    // Both limits are needed: 2048x2048 passes the side check but has 4,194,304 pixels, twice the
    // total allowed.
    if (width <= 0 || height <= 0 || width > kMaxSidePixels || height > kMaxSidePixels ||
        long(width) * long(height) > kMaxPixels) {
        error = "the picture is " + std::to_string(width) + "x" + std::to_string(height) + ", beyond " +
                std::to_string(kMaxSidePixels) + " pixels a side or " + std::to_string(kMaxPixels) +
                " in all";
        return nullptr;
    }
    // The final 4 asks for four channels whatever the file holds, which the size computed for the
    // copy below depends on.
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) {
        error = std::string("the picture does not decode: ") + stbi_failure_reason();
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    // The pixels were copied into the image, so the buffer stb_image allocated is released here.
    stbi_image_free(pixels);
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace bw::game
