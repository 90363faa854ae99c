#pragma once
// One entry of the sound registry: a name, the clip, the source it plays through and the playback
// settings the registry copies onto that source at its first frame.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"

namespace bw::game {

struct Sound {
    std::string audioname;            // the SoundsID name this entry answers to, exact case
    Handle<AudioSource> source;       // what the entry plays through
    std::shared_ptr<AudioClip> clip;  // the sound
    float volume = 1.0f;              // 0..1, copied onto the source once
    float pitch = 1.0f;               // play rate, copied onto the source once
    bool loop = false;
};

}  // namespace bw::game

namespace bw {

/// An entry is written as {"audioname": "BG", "source": "<id>", "clip": "sounds/BG.wav",
/// "volume": 1, "pitch": 1, "loop": true}; keys left out keep their defaults.
template <>
struct FieldCodec<game::Sound> {
    static std::string TypeName() { return "Sound"; }
    static std::string Read(const Json& j, game::Sound& out, DocumentReader& reader);
};

}  // namespace bw
