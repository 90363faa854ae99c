/*
 * Reads a box from a JSON object with its keys in either order, returning the first problem as
 * text and an empty string on success.
 */
#include "engine/nav/NavBox.h"

#include <nlohmann/json.hpp>

namespace bw {

std::string FieldCodec<NavBox>::Read(const Json& j, NavBox& out, DocumentReader& reader) {
    if (!j.is_object()) return "expected {\"centre\": [x, y, z], \"size\": [x, y, z]}";
    // Filled apart from out, which a failed read leaves untouched; a missing key keeps its
    // default.
    NavBox box;
    for (const auto& [key, value] : j.items()) {
        Vec3* target = key == "centre" ? &box.centre : key == "size" ? &box.size : nullptr;
        if (!target) return "unknown key \"" + key + "\" (a box has centre and size)";
        std::string error = FieldCodec<Vec3>::Read(value, *target, reader);
        if (!error.empty()) return key + ": " + error;
    }
    if (box.size.x < 0 || box.size.y < 0 || box.size.z < 0) return "size: no extent may be negative";
    out = box;
    return {};
}

}  // namespace bw
