/*
 * Joins the pieces of a shader's source into one string, version line first because GLSL allows
 * only comments and white space ahead of it.
 */
#include "engine/render/GlslSource.h"

namespace bw {

std::string GlslSource(std::string_view defines, std::initializer_list<std::string_view> parts) {
    constexpr std::string_view kVersion = "#version 330 core\n";
    std::size_t size = kVersion.size() + defines.size();
    for (std::string_view part : parts) size += part.size();
    std::string source;
    source.reserve(size);
    source.append(kVersion).append(defines);
    for (std::string_view part : parts) source.append(part);
    return source;
}

}  // namespace bw
