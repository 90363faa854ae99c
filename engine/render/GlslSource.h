#pragma once
// A shader program's source put together from its pieces, with the version line every shader of
// the renderer starts with.
#include <initializer_list>
#include <string>
#include <string_view>

namespace bw {

/// "#version 330 core", then `defines` (whole "#define NAME\n" lines, or nothing), then `parts` in
/// order.
std::string GlslSource(std::string_view defines, std::initializer_list<std::string_view> parts);

}  // namespace bw
