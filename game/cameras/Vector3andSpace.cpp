/*
 * Applies a move or a turn in one of two frames and reads the value-and-space pair from JSON. The
 * helpers change the Transform they are given in place, while the reader reports failure through
 * its returned text, where empty means success.
 */
#include "game/cameras/Vector3andSpace.h"

#include <nlohmann/json.hpp>

#include "engine/core/Transform.h"

namespace bw::game {

void TranslateIn(Transform& transform, Vec3 offset, Space space) {
    // Translate gets world axes in both cases, so a Local offset is first turned by the object's
    // rotation.
    transform.Translate(space == Space::World ? offset : transform.TransformDirection(offset));
}

void RotateIn(Transform& transform, Vec3 degrees, Space space) {
    if (space == Space::World) {
        // The new turn is multiplied on the left so that it acts about the world's axes; the other
        // order would turn about the object's own.
        transform.SetRotation(Quat::FromEuler(degrees) * transform.Rotation());
    } else {
        transform.Rotate(degrees);
    }
}

}  // namespace bw::game

namespace bw {

std::string FieldCodec<game::Vector3andSpace>::Read(const Json& j, game::Vector3andSpace& out,
                                                    DocumentReader& reader) {
    if (!j.is_object()) return "expected an object with value and space";
    // Stops at the first bad key, but fields read before it stay written in out.
    for (const auto& [key, item] : j.items()) {
        std::string error;
        if (key == "value") {
            error = FieldCodec<Vec3>::Read(item, out.value, reader);
        } else if (key == "space") {
            error = FieldCodec<game::Space>::Read(item, out.space, reader);
        } else {
            return "unknown key '" + key + "'";
        }
        if (!error.empty()) return "'" + key + "': " + error;
    }
    return {};
}

}  // namespace bw
