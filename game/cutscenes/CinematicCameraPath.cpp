/*
 * Reads one camera path from a JSON object, handing each known key to the codec of its field's
 * type and stopping at the first error.
 */
#include "game/cutscenes/CinematicCameraPath.h"

#include <nlohmann/json.hpp>

namespace bw {

std::string FieldCodec<game::CinematicCameraPath>::Read(const Json& j, game::CinematicCameraPath& out,
                                                        DocumentReader& reader) {
    if (!j.is_object()) return "expected {\"startPoint\": id, \"endPoint\": id, \"animTime\": seconds}";
    // Keys left out keep what out already holds, which is 2 s for animTime in a fresh path. Keys
    // read before an error stay applied.
    for (const auto& [key, value] : j.items()) {
        std::string error;
        if (key == "startPoint") {
            error = FieldCodec<Handle<Transform>>::Read(value, out.startPoint, reader);
        } else if (key == "endPoint") {
            error = FieldCodec<Handle<Transform>>::Read(value, out.endPoint, reader);
        } else if (key == "animTime") {
            error = FieldCodec<float>::Read(value, out.animTime, reader);
        } else {
            error = "unknown key \"" + key + "\"";
        }
        // The key is put in front of the message, so an unknown key speed gives: speed: unknown
        // key "speed".
        if (!error.empty()) return key + ": " + error;
    }
    return {};
}

}  // namespace bw
