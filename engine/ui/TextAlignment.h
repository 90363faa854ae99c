#pragma once
// Where lines of text sit in their rectangle; documents name the values as written here.
#include <string_view>
#include <utility>

#include "engine/core/EnumNames.h"

namespace bw {

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

template <>
struct EnumNames<HorizontalAlignment> {
    static constexpr std::pair<std::string_view, HorizontalAlignment> names[] = {
        {"Left", HorizontalAlignment::Left},
        {"Center", HorizontalAlignment::Center},
        {"Right", HorizontalAlignment::Right}};
};

template <>
struct EnumNames<VerticalAlignment> {
    static constexpr std::pair<std::string_view, VerticalAlignment> names[] = {
        {"Top", VerticalAlignment::Top},
        {"Middle", VerticalAlignment::Middle},
        {"Bottom", VerticalAlignment::Bottom}};
};

}  // namespace bw
