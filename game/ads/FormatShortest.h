#pragma once
// A number as the shortest text that reads back as the same double: 10 -> "10", 2.5 -> "2.5".
#include <charconv>
#include <string>

namespace bw::game {

inline std::string FormatShortest(double value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

}  // namespace bw::game
