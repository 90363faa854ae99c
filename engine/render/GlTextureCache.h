#pragma once
// The GPU copies of textures, uploaded on first use and again when the texture's revision rises or
// the resolution limit changes (an overlay texture edited in part, a glyph page, sends only the
// part that changed); copies of textures that no longer exist are freed by Sweep.
#include <epoxy/gl.h>

#include <map>
#include <memory>

#include "engine/render/Texture.h"

namespace bw {

enum class TextureUse {
    Surface,  // 3D surfaces: repeats, mipmaps, follows the quality setting's resolution limit
    Overlay,  // the 2D layer: clamped at the edges, always full resolution
};

class GlTextureCache {
public:
    explicit GlTextureCache(TextureUse use) : use_(use) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    /// The texture's GPU copy with each side halved `halvings` times (Surface use only); 0 for an
    /// empty texture.
    GLuint Get(const std::shared_ptr<Texture>& texture, int halvings = 0);
    void Sweep();

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        unsigned revision = 0;
        int halvings = 0;
        GLuint gl = 0;
    };
    void Upload(const Texture& texture, Entry& entry);
    /// Makes `entry`'s copy the image's size with undefined pixels, for parts to be sent into.
    void Allocate(const Image& image, Entry& entry);
    void SetSampling() const;
    /// Replaces only the `changed` pixels of `gl`, a full-resolution copy of `image` without mipmaps.
    static void UploadPart(const Image& image, PixelRect changed, GLuint gl);

    TextureUse use_;
    std::map<const Texture*, Entry> entries_;
};

}  // namespace bw
