#pragma once
// The few UTF-8 operations the UI needs: texts are UTF-8 everywhere in the engine.
#include <string>
#include <string_view>
#include <vector>

namespace bw {

/// Code points of `utf8`; a malformed byte becomes U+FFFD and decoding goes on with the next byte.
std::vector<char32_t> DecodeUtf8(std::string_view utf8);
/// Removes the last code point, if any.
void PopLastCodePoint(std::string& utf8);
/// The first `count` code points of `utf8`.
std::string_view FirstCodePoints(std::string_view utf8, size_t count);

}  // namespace bw
