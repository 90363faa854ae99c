/*
 * Checks that the pixel buffer holds exactly four bytes per pixel before the writer reads it, with
 * rows packed at width × 4 bytes; either failure fills `error`.
 */
#include "engine/render/PngFile.h"

#include <stb_image_write.h>

namespace bw {

bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.Empty() || image.rgba.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        error = "no picture to write";
        return false;
    }
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        error = "cannot write '" + file.string() + "'";
        return false;
    }
    return true;
}

}  // namespace bw
