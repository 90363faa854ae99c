#pragma once
// One sweep of a cinematic camera: from startPoint's placement to endPoint's position over animTime
// seconds. Written in documents as {"startPoint": id, "endPoint": id, "animTime": 2}.
#include <string>

#include "engine/core/FieldCodec.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

namespace bw::game {

struct CinematicCameraPath {
    Handle<Transform> startPoint;
    Handle<Transform> endPoint;
    float animTime = 2;  // seconds of the sweep
};

}  // namespace bw::game

namespace bw {

template <>
struct FieldCodec<game::CinematicCameraPath> {
    static std::string TypeName() { return "CinematicCameraPath"; }
    static std::string Read(const Json& j, game::CinematicCameraPath& out, DocumentReader& reader);
};

}  // namespace bw
