#pragma once
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace bw {

/// Writes the image as a PNG file; false and `error` set when it cannot.
bool SavePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace bw
