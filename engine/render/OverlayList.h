#pragma once
// The 2D layer drawn over the 3D scene each frame: the UI widgets and immediate-mode labels fill it
// during the frame, the renderer draws it in order after the scene and clears it. Headless, tests
// read it to see what would be drawn.
#include <memory>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"

namespace bw {

class Texture;

struct OverlayQuad {
    Rect screenRect;                   // pixels, origin bottom-left
    Rect uv{0, 0, 1, 1};               // texture coordinates of the quad's corners, origin bottom-left
    Color color;                       // multiplies the texture
    std::shared_ptr<Texture> texture;  // null: a plain colour
    float rotationDegrees = 0;         // about the rectangle's centre, counter-clockwise
};

class OverlayList {
public:
    void Add(OverlayQuad quad) { quads_.push_back(std::move(quad)); }
    const std::vector<OverlayQuad>& Quads() const { return quads_; }
    void Clear() { quads_.clear(); }

private:
    std::vector<OverlayQuad> quads_;
};

}  // namespace bw
