#pragma once
// Decodes a downloaded promotion picture (PNG, JPEG, ... through stb_image) into a texture. The
// bytes come from outside, so the size is bounded before anything is decoded: at most
// kMaxBytes of file, kMaxSidePixels per side and kMaxPixels in all.
#include <memory>
#include <string>
#include <string_view>

namespace bw {
class Texture;
}

namespace bw::game {

struct PromotionPicture {
    static constexpr std::size_t kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxSidePixels = 2048;
    static constexpr long kMaxPixels = 2048L * 1024;

    /// The picture, or null with `error` saying why it cannot be used.
    static std::shared_ptr<Texture> Decode(std::string_view bytes, std::string& error);
};

}  // namespace bw::game
