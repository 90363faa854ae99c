#pragma once
// The light's depth pictures: one square depth layer per shadow cascade in an array texture, which
// surfaces compare against (with the hardware's 2 × 2 filtering) to know whether the light reaches
// them.
#include <epoxy/gl.h>

namespace bw {

class ShadowMap {
public:
    ShadowMap(int sizeTexels, int layers);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int SizeTexels() const { return size_; }
    int Layers() const { return layers_; }
    GLuint Texture() const { return texture_; }
    /// Binds `layer` for drawing depth into and clears it (everything lit).
    void BeginDrawing(int layer);

private:
    int size_;
    int layers_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace bw
