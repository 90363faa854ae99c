#pragma once
// A font asset: a TrueType file, rasterised on first use into one glyph atlas per pixel size.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/GlyphAtlas.h"

namespace bw {

class AssetStore;

class Font final : public Asset {
public:
    static constexpr int kMaxPixelSize = 160;  // larger text scales this atlas up rather than bake a huge one

    /// The glyphs at an em size of `pixelSize` (clamped to 1..kMaxPixelSize), baked on first use.
    const GlyphAtlas& AtlasFor(int pixelSize);

    /// The bytes of a .ttf file; null (with the reason) when they are not a readable TrueType font.
    static std::shared_ptr<Font> FromBytes(std::vector<unsigned char> fileBytes, std::string& error);
    static std::shared_ptr<Font> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                           std::string& error);

private:
    static constexpr int kFirstPixelSize =
        24;  // baked while loading: it checks the file, and it is the usual size

    explicit Font(std::vector<unsigned char> fileBytes) : file_(std::move(fileBytes)) {}

    std::vector<unsigned char> file_;  // stb reads glyphs straight from these bytes
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace bw
