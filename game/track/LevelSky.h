#pragma once
// A level's time of day: when the level starts it sets the scene's sky and fog (the gameplay
// controller's sea sky, or else the first active Atmosphere) and the scene's sun (the first active
// DirectionalLight: its colour, strength, the sky's light on every surface and where it stands).
// Every level carries one, so nothing of the level before it stays.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"

namespace bw::game {

class LevelSky final : public Behaviour {
public:
    Color skyTopColor{0.16f, 0.40f, 0.78f, 1};
    Color skyHorizonColor{0.72f, 0.84f, 0.95f, 1};
    Color sunDiscColor{1.0f, 0.95f, 0.80f, 1};
    Color fogColor{0.72f, 0.84f, 0.95f, 1};
    float fogStartMetres = 250;
    float fogEndMetres = 1400;
    Color sunlightColor{1.0f, 0.96f, 0.88f, 1};
    float sunlightIntensity = 1;
    Color ambientColor{0.36f, 0.40f, 0.48f, 1};
    float sunPitchDegrees = 42;  // the light's object turned down by this much...
    float sunYawDegrees = -35;   // ...and round by this much

    static void Describe(FieldTable<LevelSky>& t) {
        t.Field("skyTopColor", &LevelSky::skyTopColor);
        t.Field("skyHorizonColor", &LevelSky::skyHorizonColor);
        t.Field("sunDiscColor", &LevelSky::sunDiscColor);
        t.Field("fogColor", &LevelSky::fogColor);
        t.Field("fogStartMetres", &LevelSky::fogStartMetres);
        t.Field("fogEndMetres", &LevelSky::fogEndMetres);
        t.Field("sunlightColor", &LevelSky::sunlightColor);
        t.Field("sunlightIntensity", &LevelSky::sunlightIntensity);
        t.Field("ambientColor", &LevelSky::ambientColor);
        t.Field("sunPitchDegrees", &LevelSky::sunPitchDegrees);
        t.Field("sunYawDegrees", &LevelSky::sunYawDegrees);
    }

protected:
    void OnFirstFrame() override;
};

}  // namespace bw::game
