#pragma once
// Reads a mesh document: a built-in shape with its parameters, or explicit vertex lists.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/render/Mesh.h"

namespace bw {

/// nullptr and `error` set when the document is not a mesh.
std::shared_ptr<Mesh> ReadMeshDocument(const nlohmann::json& document, std::string& error);

}  // namespace bw
