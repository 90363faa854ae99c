/*
 * Keeps a texture's pixels together with the revision bookkeeping that tells a renderer what to
 * upload. A pending source fills the pixels once, on demand; replacing them drops that source and
 * the edit list, while editing in place adds a rectangle under a new revision. ChangedSince joins
 * the rectangles newer than the revision its caller last saw.
 */
#include "engine/render/Texture.h"

#include <stb_image.h>

#include <utility>

#include "engine/core/AssetStore.h"
#include "engine/core/Log.h"

namespace bw {

namespace {

Image Decode(const std::vector<unsigned char>& encoded, std::string& error) {
    Image image;
    int width = 0, height = 0, channels = 0;
    // The final 4 makes stb_image give four channels whatever the file holds, which is why the
    // copy below takes width × height × 4 bytes.
    stbi_uc* data = stbi_load_from_memory(encoded.data(), int(encoded.size()), &width, &height, &channels, 4);
    if (!data) {
        error = std::string("not a readable image: ") + stbi_failure_reason();
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.assign(data, data + size_t(width) * size_t(height) * 4);
    stbi_image_free(data);
    return image;
}

}  // namespace

const Image& Texture::Pixels() const {
    if (!source_) return pixels_;
    const PixelSource source = std::exchange(source_, nullptr);  // runs once, whatever it gives
    std::string error;
    pixels_ = source(error);
    if (!error.empty()) {
        Log::Error("texture '" + Path() + "': " + error + "; drawn without it");
        pixels_ = {};
    }
    return pixels_;
}

void Texture::SetPixels(Image pixels) {
    source_ = nullptr;
    pixels_ = std::move(pixels);
    width_ = pixels_.width;
    height_ = pixels_.height;
    editsFrom_ = ++revision_;
    edits_.clear();
}

Image& Texture::EditPixels(PixelRect changed) {
    // A pending source has to run before the edit, or a later Pixels call would overwrite what was
    // drawn.
    Pixels();
    // With revisions 1 to 64 held, the next edit folds 1 into 2. A renderer at revision 1 then
    // receives both rectangles, never too little.
    if (edits_.size() == kEditsKept) {  // the oldest two as one: a renderer between them sends a little more
        edits_[1].changed = edits_[1].changed.Union(edits_[0].changed);
        edits_.erase(edits_.begin());
    }
    edits_.push_back({++revision_, changed});
    return pixels_;
}

bool Texture::ChangedSince(unsigned revision, PixelRect& changed) const {
    // Revisions older than the last whole replacement, or not reached yet, cannot be answered with
    // a rectangle.
    if (revision < editsFrom_ || revision > revision_) return false;
    changed = {};
    for (const Edit& edit : edits_)
        if (edit.revision > revision) changed = changed.Union(edit.changed);
    return true;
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
    return std::make_shared<Texture>(
        width, height, [encoded = std::move(encoded)](std::string& error) { return Decode(encoded, error); });
}

}  // namespace bw
