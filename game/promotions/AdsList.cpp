/*
 * Fills one promotion from a JSON object by giving each value to the codec its key selects, and
 * stops at the first problem.
 */
#include "game/promotions/AdsList.h"

#include <nlohmann/json.hpp>

namespace bw {

std::string FieldCodec<game::AdsList>::Read(const Json& j, game::AdsList& out, DocumentReader& reader) {
    if (!j.is_object()) return "expected {\"adName\", \"adImage\", \"adlink\"}";
    // Walks the keys present, so a missing key leaves its member unchanged, while a misspelt one
    // is reported instead of ignored.
    for (const auto& [key, value] : j.items()) {
        std::string error = key == "adName" ? FieldCodec<std::string>::Read(value, out.adName, reader)
                            : key == "adImage"
                                ? FieldCodec<std::shared_ptr<Texture>>::Read(value, out.adImage, reader)
                            : key == "adlink" ? FieldCodec<std::string>::Read(value, out.adlink, reader)
                                              : "unknown key \"" + key + "\"";
        // An empty text means success; otherwise the key goes in front, as in "adlink: ..." for a
        // bad link.
        if (!error.empty()) return key + ": " + error;
    }
    return {};
}

}  // namespace bw
