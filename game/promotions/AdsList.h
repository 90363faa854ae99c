#pragma once
// One in-house promotion of the slider: a label, a picture and the address it opens.
#include <memory>
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/render/Texture.h"

namespace bw::game {

struct AdsList {
    std::string adName;                // a label for whoever edits the scene
    std::shared_ptr<Texture> adImage;  // the promotion picture
    std::string adlink;                // the promoted game's store page
};

}  // namespace bw::game

namespace bw {

/// In documents: {"adName": "...", "adImage": "textures/....png", "adlink": "https://..."}.
template <>
struct FieldCodec<game::AdsList> {
    static std::string TypeName() { return "AdsList"; }
    static std::string Read(const Json& j, game::AdsList& out, DocumentReader& reader);
};

}  // namespace bw
