#pragma once
// A PNG read back for checks of what the game drew: RGBA rows from the top, as image viewers show them.
#include <stb_image.h>

#include <filesystem>
#include <vector>

namespace bw::test {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;

    const unsigned char* At(int x, int y) const {
        return &rgba[(size_t(y) * width + x) * 4];
    }  // y from the top
};

/// An empty picture (0 x 0) when the file cannot be read.
inline Picture LoadPicture(const std::filesystem::path& file) {
    Picture p;
    int channels = 0;
    unsigned char* data = stbi_load(file.c_str(), &p.width, &p.height, &channels, 4);
    if (!data) return {};
    p.rgba.assign(data, data + size_t(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

inline int Brightness(const unsigned char* px) {
    return px[0] + px[1] + px[2];
}

}  // namespace bw::test
