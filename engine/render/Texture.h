#pragma once
// A texture asset: its pixels in memory (so headless runs and tests can read them) and, once a
// renderer has drawn it, a handle on the GPU copy that the renderer owns. A texture read from a file
// keeps the file's bytes and decodes them on first use, so a run that never draws it (headless)
// never pays for the decoding.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Image.h"

namespace bw {

class AssetStore;

class Texture : public Asset {
public:
    explicit Texture(Image pixels)
        : pixels_(std::move(pixels)), width_(pixels_.width), height_(pixels_.height) {}

    /// Decoded on the first call for a file's texture; empty (logged) when the file's image data is
    /// damaged past its header, which draws as untextured.
    const Image& Pixels() const;
    /// From the file's header for a texture not decoded yet.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Rises whenever the pixels change, so a renderer knows to upload them again.
    unsigned Revision() const { return revision_; }
    void SetPixels(Image pixels);
    /// The pixels to change in place, decoded first (a glyph atlas filling up); the size stays; the
    /// revision rises as with SetPixels.
    Image& EditPixels();

    /// PNG or JPEG files, through stb_image; the header is checked here, the pixels decoded on first use.
    static std::shared_ptr<Texture> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                              std::string& error);

private:
    Texture(std::vector<unsigned char> encoded, int width, int height)
        : encoded_(std::move(encoded)), width_(width), height_(height) {}

    mutable Image pixels_;
    mutable std::vector<unsigned char> encoded_;  // the file's bytes, until Pixels decodes them
    int width_ = 0, height_ = 0;
    unsigned revision_ = 0;
};

}  // namespace bw
