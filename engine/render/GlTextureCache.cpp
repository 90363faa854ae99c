#include "engine/render/GlTextureCache.h"

#include <algorithm>
#include <vector>

#include "engine/render/ImageOps.h"

namespace bw {

GlTextureCache::~GlTextureCache() {
    for (auto& [unused, entry] : entries_) glDeleteTextures(1, &entry.gl);
}

GLuint GlTextureCache::Get(const std::shared_ptr<Texture>& texture, int halvings) {
    if (!texture || texture->Pixels().Empty()) return 0;
    if (use_ == TextureUse::Overlay) halvings = 0;
    Entry& entry = entries_[texture.get()];
    const bool fresh = entry.gl == 0 || entry.texture.expired();
    if (fresh || entry.revision != texture->Revision() || entry.halvings != halvings) {
        // Overlay textures have no mipmaps, so an edited part can be sent alone; a fresh one read
        // only where edited is made undefined and sent just those parts.
        PixelRect changed;
        const bool inPart = use_ == TextureUse::Overlay &&
                            (fresh ? texture->DrawnOnlyWhereEdited() && texture->ChangedSince(0, changed)
                                   : texture->ChangedSince(entry.revision, changed));
        entry.texture = texture;
        entry.revision = texture->Revision();
        entry.halvings = halvings;
        if (inPart && fresh) Allocate(texture->Pixels(), entry);
        if (inPart)
            UploadPart(texture->Pixels(), changed, entry.gl);
        else
            Upload(*texture, entry);
    }
    return entry.gl;
}

void GlTextureCache::Upload(const Texture& texture, Entry& entry) {
    if (entry.gl == 0) glGenTextures(1, &entry.gl);
    glBindTexture(GL_TEXTURE_2D, entry.gl);
    // Images keep rows from the top; OpenGL's first row sits at v = 0, the bottom.
    Image image = DownsampleImage(texture.Pixels(), entry.halvings);
    FlipRows(image);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool surface = use_ == TextureUse::Surface;
    // Surfaces get their mipmaps halved here rather than by glGenerateMipmap: the software
    // rasteriser makes those with its blitter, whose shaders it compiles at the first texture
    // (over 100 ms, a hitch in the first frame that shows one); halving on the CPU costs less
    // than a millisecond for the textures a scene uses.
    for (int level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.rgba.data());
        if (!surface || (image.width == 1 && image.height == 1)) break;
        image = HalveImage(image);
    }
    SetSampling();
}

void GlTextureCache::Allocate(const Image& image, Entry& entry) {
    if (entry.gl == 0) glGenTextures(1, &entry.gl);
    glBindTexture(GL_TEXTURE_2D, entry.gl);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
    SetSampling();
}

void GlTextureCache::SetSampling() const {
    const bool surface = use_ == TextureUse::Surface;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, surface ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = surface ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void GlTextureCache::UploadPart(const Image& image, PixelRect changed, GLuint gl) {
    // Only the rows a glyph was added to, rather than a whole page of up to 4 MB each time.
    changed = changed.Intersection({0, 0, image.width, image.height});
    if (changed.Empty()) return;
    std::vector<std::uint8_t> rows(size_t(changed.width) * size_t(changed.height) * 4);
    const size_t rowBytes = size_t(changed.width) * 4;
    for (int row = 0; row < changed.height; ++row) {  // flipped, as the whole image is in Upload
        const size_t from = (size_t(changed.y + row) * size_t(image.width) + size_t(changed.x)) * 4;
        std::copy_n(image.rgba.begin() + std::ptrdiff_t(from), rowBytes,
                    rows.begin() + std::ptrdiff_t(size_t(changed.height - 1 - row) * rowBytes));
    }
    glBindTexture(GL_TEXTURE_2D, gl);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, changed.x, image.height - changed.y - changed.height, changed.width,
                    changed.height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.texture.expired()) {
            glDeleteTextures(1, &it->second.gl);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace bw
