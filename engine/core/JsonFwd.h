#pragma once
// The document value type, declared only: headers that pass values along include this, and the
// few source files that look inside a value include <nlohmann/json.hpp> themselves.
#include <nlohmann/json_fwd.hpp>

namespace bw {

using Json = nlohmann::json;

}  // namespace bw
