#include "engine/ui/Font.h"

#include <algorithm>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

namespace bw {

const GlyphAtlas& Font::AtlasFor(int pixelSize) {
    const int size = std::clamp(pixelSize, 1, kMaxPixelSize);
    if (auto it = atlases_.find(size); it != atlases_.end()) return *it->second;
    std::string error;
    if (auto atlas = GlyphAtlas::Bake(file_, size, error)) return *(atlases_[size] = std::move(atlas));
    Log::Error("font '" + Path() + "': " + error + "; drawing at size " + std::to_string(kFirstPixelSize));
    return *atlases_.at(kFirstPixelSize);
}

std::shared_ptr<Font> Font::FromBytes(std::vector<unsigned char> fileBytes, std::string& error) {
    std::shared_ptr<Font> font(new Font(std::move(fileBytes)));
    auto first = GlyphAtlas::Bake(font->file_, kFirstPixelSize, error);
    if (!first) return nullptr;
    font->atlases_[kFirstPixelSize] = std::move(first);
    return font;
}

std::shared_ptr<Font> Font::LoadAsset(AssetStore&, const std::filesystem::path& file, std::string& error) {
    std::vector<unsigned char> bytes;
    if (!AssetStore::ReadBytes(file, bytes, error)) return nullptr;
    return FromBytes(std::move(bytes), error);
}

}  // namespace bw
