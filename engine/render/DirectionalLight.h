#pragma once
// The scene's sun: light from one direction (its object's forward), with an optional shadow map.
// The first active one found lights the scene; others are ignored.
#include "engine/core/Behaviour.h"
#include "engine/core/FieldTable.h"
#include "engine/core/math/Color.h"

namespace bw {

class DirectionalLight final : public Behaviour {
public:
    Color color{1.0f, 0.96f, 0.88f, 1};
    float intensity = 1.0f;                      // multiplies the colour
    Color ambientColor{0.36f, 0.40f, 0.48f, 1};  // light from the sky that reaches every surface
    bool castShadows = true;                     // also needs shadows on in the quality settings
    float shadowDistanceMetres = 80.0f;          // how far from the camera shadows are drawn
    float shadowStrength = 0.8f;                 // 0 no darkening, 1 only ambient light in shadow

    static void Describe(FieldTable<DirectionalLight>& t) {
        t.Field("color", &DirectionalLight::color);
        t.Field("intensity", &DirectionalLight::intensity);
        t.Field("ambientColor", &DirectionalLight::ambientColor);
        t.Field("castShadows", &DirectionalLight::castShadows);
        t.Field("shadowDistanceMetres", &DirectionalLight::shadowDistanceMetres);
        t.Field("shadowStrength", &DirectionalLight::shadowStrength);
    }

    /// The way the light travels, unit (the object's forward).
    Vec3 Direction() const;
};

}  // namespace bw
