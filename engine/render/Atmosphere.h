#pragma once
// The sky behind everything and the distance fog. The first active one found sets them for the
// scene; without one the defaults below hold. The sun disc sits opposite the light's direction.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"

namespace bw {

class Atmosphere final : public Behaviour {
public:
    Color skyTopColor{0.22f, 0.45f, 0.80f, 1};
    Color skyHorizonColor{0.70f, 0.82f, 0.93f, 1};
    Color belowHorizonColor{0.30f, 0.42f, 0.52f, 1};  // seen under the horizon where nothing is drawn
    Color sunColor{1.0f, 0.95f, 0.80f, 1};
    float sunDiscDegrees = 2.5f;  // angular diameter; 0 hides the sun
    bool fog = true;
    Color fogColor{0.70f, 0.82f, 0.93f, 1};
    float fogStartMetres = 150.0f;  // clear up to here
    float fogEndMetres = 900.0f;    // all fog from here

    static void Describe(FieldTable<Atmosphere>& t) {
        t.Field("skyTopColor", &Atmosphere::skyTopColor);
        t.Field("skyHorizonColor", &Atmosphere::skyHorizonColor);
        t.Field("belowHorizonColor", &Atmosphere::belowHorizonColor);
        t.Field("sunColor", &Atmosphere::sunColor);
        t.Field("sunDiscDegrees", &Atmosphere::sunDiscDegrees);
        t.Field("fog", &Atmosphere::fog);
        t.Field("fogColor", &Atmosphere::fogColor);
        t.Field("fogStartMetres", &Atmosphere::fogStartMetres);
        t.Field("fogEndMetres", &Atmosphere::fogEndMetres);
    }
};

}  // namespace bw
