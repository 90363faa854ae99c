#pragma once
// The sea: a surface at its object's height that reaches to the horizon around the camera, with
// moving waves worked out in the shader and an optional texture scrolling across it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"
#include "engine/render/Texture.h"

namespace bw {

class SeaSurface final : public Behaviour {
public:
    Color deepColor{0.03f, 0.18f, 0.32f, 1};     // looking down into the water
    Color shallowColor{0.12f, 0.42f, 0.55f, 1};  // at grazing angles, towards the horizon
    float waveHeightMetres = 0.4f;               // how strongly the waves bend the light
    float waveLengthMetres = 12.0f;              // the longest wave
    float waveSpeed = 1.5f;                      // metres per second the waves travel
    std::shared_ptr<Texture> texture;            // optional, multiplies the colour
    float textureTileMetres = 20.0f;             // one repeat of the texture covers this much water
    Vec2 textureScrollPerSecond{0.01f, 0.02f};   // texture repeats moved per second
    float extentMetres = 2000.0f;                // half the side of the drawn square around the camera

    static void Describe(FieldTable<SeaSurface>& t) {
        t.Field("deepColor", &SeaSurface::deepColor);
        t.Field("shallowColor", &SeaSurface::shallowColor);
        t.Field("waveHeightMetres", &SeaSurface::waveHeightMetres);
        t.Field("waveLengthMetres", &SeaSurface::waveLengthMetres);
        t.Field("waveSpeed", &SeaSurface::waveSpeed);
        t.Field("texture", &SeaSurface::texture);
        t.Field("textureTileMetres", &SeaSurface::textureTileMetres);
        t.Field("textureScrollPerSecond", &SeaSurface::textureScrollPerSecond);
        t.Field("extentMetres", &SeaSurface::extentMetres);
    }
};

}  // namespace bw
