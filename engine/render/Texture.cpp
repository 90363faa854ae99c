#include "engine/render/Texture.h"

#include <stb_image.h>

#include <cstring>

namespace bw {

std::shared_ptr<Texture> Texture::LoadAsset(AssetStore&, const std::filesystem::path& file,
                                            std::string& error) {
    int width = 0, height = 0, channels = 0;
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, 4);
    if (!data) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return nullptr;
    }
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.resize(size_t(width) * size_t(height) * 4);
    std::memcpy(image.rgba.data(), data, image.rgba.size());
    stbi_image_free(data);
    return std::make_shared<Texture>(std::move(image));
}

}  // namespace bw
