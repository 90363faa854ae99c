#pragma once
// A texture asset: its pixels in memory (so headless runs and tests can read them) and, once a
// renderer has drawn it, a handle on the GPU copy that the renderer owns. A texture read from a file
// keeps the file's bytes and decodes them on first use, and a painted one is painted on first use,
// so a run that never draws it (headless) never pays for either.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"

namespace bw {

class AssetStore;

class Texture : public Asset {
public:
    /// Makes the pixels when they are first asked for; an error it sets is logged and leaves them empty.
    using PixelSource = std::function<Image(std::string& error)>;

    explicit Texture(Image pixels)
        : pixels_(std::move(pixels)), width_(pixels_.width), height_(pixels_.height) {}
    /// Pixels of `width` x `height` that `source` makes on first use.
    Texture(int width, int height, PixelSource source)
        : source_(std::move(source)), width_(width), height_(height) {}

    /// Made on the first call for a file's or a painted texture; empty (logged) when the file's
    /// image data is damaged past its header, which draws as untextured.
    const Image& Pixels() const;
    /// From the file's header (or the painter's size) for pixels not made yet.
    int Width() const { return width_; }
    int Height() const { return height_; }
    /// Rises whenever the pixels change, so a renderer knows to upload them again.
    unsigned Revision() const { return revision_; }
    void SetPixels(Image pixels);
    /// The pixels to change in place, decoded first (a glyph atlas filling up), where only those in
    /// `changed` may differ afterwards; the size stays; the revision rises as with SetPixels.
    Image& EditPixels(PixelRect changed);
    /// The pixels changed since `revision` as one rectangle (empty when none did; the oldest edits
    /// are kept merged, which may widen it), so a renderer can upload just that part; false when
    /// the pixels were replaced whole since, and the whole must go again.
    bool ChangedSince(unsigned revision, PixelRect& changed) const;
    /// Drawing reads only pixels that were edited (a glyph page: each glyph with its blank border),
    /// so a renderer's first upload may send just those and leave the rest undefined.
    void SetDrawnOnlyWhereEdited() { drawnOnlyWhereEdited_ = true; }
    bool DrawnOnlyWhereEdited() const { return drawnOnlyWhereEdited_; }

    /// PNG or JPEG files, through stb_image; the header is checked here, the pixels decoded on first use.
    static std::shared_ptr<Texture> LoadAsset(AssetStore& store, const std::filesystem::path& file,
                                              std::string& error);

private:
    struct Edit {
        unsigned revision = 0;
        PixelRect changed;
    };
    // Enough for the glyphs a busy frame adds to one page; older ones are merged.
    static constexpr size_t kEditsKept = 64;

    mutable Image pixels_;
    mutable PixelSource source_;  // until Pixels runs it: the file's decoder, or a painter
    int width_ = 0, height_ = 0;
    unsigned revision_ = 0;
    unsigned editsFrom_ = 0;   // the revision the pixels were last replaced whole at
    std::vector<Edit> edits_;  // oldest first
    bool drawnOnlyWhereEdited_ = false;
};

}  // namespace bw
