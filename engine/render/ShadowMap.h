#pragma once
// The light's depth picture: a square depth texture that surfaces compare against (with the
// hardware's 2 × 2 filtering) to know whether the light reaches them.
#include <epoxy/gl.h>

namespace bw {

class ShadowMap {
public:
    explicit ShadowMap(int sizeTexels);
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    int SizeTexels() const { return size_; }
    GLuint Texture() const { return texture_; }
    /// Binds the map for drawing depth into and clears it (everything lit).
    void BeginDrawing();

private:
    int size_;
    GLuint texture_ = 0;
    GLuint framebuffer_ = 0;
};

}  // namespace bw
