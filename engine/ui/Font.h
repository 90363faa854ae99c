#pragma once
// A font asset: a TrueType file, with one glyph atlas per pixel size, each made on first use and
// filled with glyphs as texts ask for them.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/ui/GlyphAtlas.h"

struct stbtt_fontinfo;

namespace bw {

class AssetStore;

class Font final : public Asset {
public:
    static constexpr int kMaxPixelSize = 160;  // larger text scales this atlas up rather than bake a huge one

    ~Font() override;

    /// The glyphs at an em size of `pixelSize` (clamped to 1..kMaxPixelSize).
    const GlyphAtlas& AtlasFor(int pixelSize);
    /// Of the atlases already made, the one whose size is nearest `pixelSize`; AtlasFor when none
    /// is made yet. For text whose size is still changing, drawn scaled from it.
    const GlyphAtlas& NearestAtlas(int pixelSize);

    /// The bytes of a .ttf file; null (with the reason) when they are not a readable TrueType font.
    static std::shared_ptr<Font> FromBytes(std::vector<unsigned char> fileBytes, std::string& error);
    static std::shared_ptr<Font> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                           std::string& error);

private:
    explicit Font(std::vector<unsigned char> fileBytes);

    std::vector<unsigned char> file_;       // stb reads glyphs straight from these bytes
    std::unique_ptr<stbtt_fontinfo> face_;  // the file's tables, found once
    std::map<int, std::unique_ptr<GlyphAtlas>> atlases_;
};

}  // namespace bw
