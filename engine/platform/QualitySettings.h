#pragma once
// Rendering quality the game picks for the device; the renderer reads it.

namespace bw {

struct QualitySettings {
    static constexpr int kMaxTextureLimit = 2;

    int textureLimit = 0;  // texture resolution divisor as a power of two: 0 full, 1 half, 2 quarter
    bool shadows = true;   // whether lights cast shadows

    constexpr bool operator==(const QualitySettings&) const = default;
};

}  // namespace bw
