#pragma once
// A 3-vector with the space it acts in: a rate of movement or turn about the object's own axes
// (Local) or the world's (World).
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/math/Vec3.h"

namespace bw {
class Transform;
}

namespace bw::game {

enum class Space { Local, World };

struct Vector3andSpace {
    Vec3 value;
    Space space = Space::Local;
};

/// Moves by `offset` metres along the world's axes or the object's own.
void TranslateIn(Transform& transform, Vec3 offset, Space space);
/// Turns by Euler `degrees` about the world's axes or the object's own.
void RotateIn(Transform& transform, Vec3 degrees, Space space);

}  // namespace bw::game

namespace bw {

template <>
struct EnumNames<game::Space> {
    static constexpr std::pair<std::string_view, game::Space> names[] = {{"Local", game::Space::Local},
                                                                         {"World", game::Space::World}};
};

/// Written as {"value": [x, y, z], "space": "Local"}; keys left out keep their defaults.
template <>
struct FieldCodec<game::Vector3andSpace> {
    static std::string TypeName() { return "Vector3andSpace"; }
    static std::string Read(const Json& j, game::Vector3andSpace& out, DocumentReader& reader);
};

}  // namespace bw
