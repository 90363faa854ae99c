#pragma once
// Whole numbers in documents are read only when they fit an int: a larger one is refused, never wrapped.
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

namespace bw {

inline std::optional<int> WholeNumberOf(const nlohmann::json& j) {
    if (j.is_number_unsigned()) {
        const auto value = j.get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<int>::max())) return std::nullopt;
        return int(value);
    }
    if (!j.is_number_integer()) return std::nullopt;
    const auto value = j.get<std::int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

}  // namespace bw
