/*
 * Takes the light's direction from its object's rotation at each call, so turning the object turns
 * the light.
 */
#include "engine/render/DirectionalLight.h"

#include "engine/core/Transform.h"

namespace bw {

Vec3 DirectionalLight::Direction() const {
    return transform().Forward().Normalized();
}

}  // namespace bw
