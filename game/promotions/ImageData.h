#pragma once
// A promotion whose picture has been downloaded: the record's fields (but its type text), the
// picture, and its kind.
#include <memory>

#include "engine/render/Texture.h"
#include "game/promotions/UTM_Type.h"
#include "game/promotions/Variables.h"

namespace bw::game {

struct ImageData : Variables {
    std::shared_ptr<Texture> sprite;  // the whole picture
    UTM_Type typeOf = UTM_Type::icon;

    ImageData(const Variables& record, std::shared_ptr<Texture> picture)
        : Variables(record), sprite(std::move(picture)), typeOf(UTMTypeFromText(record.type)) {
        type.clear();
    }
};

}  // namespace bw::game
