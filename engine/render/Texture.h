#pragma once
// A texture asset: its pixels in memory (always, so headless runs and tests can read them) and,
// once a renderer has drawn it, a handle on the GPU copy that the renderer owns.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/render/Image.h"

namespace bw {

class AssetStore;

class Texture : public Asset {
public:
    explicit Texture(Image pixels) : pixels_(std::move(pixels)) {}

    const Image& Pixels() const { return pixels_; }
    int Width() const { return pixels_.width; }
    int Height() const { return pixels_.height; }
    /// Rises whenever the pixels change, so a renderer knows to upload them again.
    unsigned Revision() const { return revision_; }
    void SetPixels(Image pixels) {
        pixels_ = std::move(pixels);
        ++revision_;
    }
    /// The pixels to change in place (a glyph atlas filling up); the revision rises as with SetPixels.
    Image& EditPixels() {
        ++revision_;
        return pixels_;
    }

    /// PNG or JPEG files, through stb_image.
    static std::shared_ptr<Texture> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                              std::string& error);

private:
    Image pixels_;
    unsigned revision_ = 0;
};

}  // namespace bw
