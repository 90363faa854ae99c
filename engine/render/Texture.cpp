#include "engine/render/Texture.h"

#include <stb_image.h>

#include <cstring>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

namespace bw {

const Image& Texture::Pixels() const {
    if (encoded_.empty()) return pixels_;
    int width = 0, height = 0, channels = 0;
    stbi_uc* data =
        stbi_load_from_memory(encoded_.data(), int(encoded_.size()), &width, &height, &channels, 4);
    if (data) {
        pixels_.width = width;
        pixels_.height = height;
        pixels_.rgba.assign(data, data + size_t(width) * size_t(height) * 4);
        stbi_image_free(data);
    } else {
        Log::Error("texture '" + Path() + "': not a readable image: " + stbi_failure_reason() +
                   "; drawn without it");
    }
    std::vector<unsigned char>().swap(encoded_);
    return pixels_;
}

void Texture::SetPixels(Image pixels) {
    std::vector<unsigned char>().swap(encoded_);
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    ++revision_;
}

Image& Texture::EditPixels() {
    Pixels();
    ++revision_;
    return pixels_;
}

std::shared_ptr<Texture> Texture::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                            std::string& error) {
    std::vector<unsigned char> encoded;
    if (!AssetStore::ReadBytes(file, encoded, error)) return nullptr;
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(encoded.data(), int(encoded.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return nullptr;
    }
    return std::shared_ptr<Texture>(new Texture(std::move(encoded), width, height));
}

}  // namespace bw
