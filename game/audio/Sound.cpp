/*
 * Reads one sound entry from a JSON object into a Sound, key by key. ReadKey passes each known key
 * to the codec of its member's type, and the first error ends the read; an empty string means
 * success.
 */
#include "game/audio/Sound.h"

#include <nlohmann/json.hpp>

namespace bw {

namespace {

template <class M>
std::string ReadKey(const Json& value, const char* key, M& member, DocumentReader& reader) {
    std::string error = FieldCodec<M>::Read(value, member, reader);
    if (error.empty()) return {};
    // The prefix and type name let an author find the bad key, as in 'volume': followed by the
    // codec's own message.
    return std::string("'") + key + "': " + error + " (the key is " + FieldCodec<M>::TypeName() + ")";
}

}  // namespace

std::string FieldCodec<game::Sound>::Read(const Json& j, game::Sound& out, DocumentReader& reader) {
    if (!j.is_object()) return "expected an object with audioname, source, clip, volume, pitch and loop";
    for (const auto& [key, value] : j.items()) {
        std::string error;
        if (key == "audioname")
            error = ReadKey(value, "audioname", out.audioname, reader);
        else if (key == "source")
            error = ReadKey(value, "source", out.source, reader);
        else if (key == "clip")
            error = ReadKey(value, "clip", out.clip, reader);
        else if (key == "volume")
            error = ReadKey(value, "volume", out.volume, reader);
        else if (key == "pitch")
            error = ReadKey(value, "pitch", out.pitch, reader);
        else if (key == "loop")
            error = ReadKey(value, "loop", out.loop, reader);
        else
            error = "unknown key '" + key + "'";
        // Keys read before the failing one have already been written, so out may be half filled
        // after an error.
        if (!error.empty()) return error;
    }
    return {};
}

}  // namespace bw
