#include "engine/ui/Utf8.h"

namespace bw {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

/// Length of the sequence that `lead` starts, 0 when it cannot start one.
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

/// Decodes the code point at `at`; sets `length` to the bytes it used (1 for a malformed one).
char32_t DecodeAt(std::string_view utf8, size_t at, size_t& length) {
    const auto lead = static_cast<unsigned char>(utf8[at]);
    const size_t expected = SequenceLength(lead);
    length = 1;
    if (expected == 0 || at + expected > utf8.size()) return kReplacement;
    if (expected == 1) return lead;
    char32_t code = lead & (0x7F >> expected);
    for (size_t i = 1; i < expected; ++i) {
        const auto next = static_cast<unsigned char>(utf8[at + i]);
        if (!IsContinuation(next)) return kReplacement;
        code = (code << 6) | (next & 0x3F);
    }
    length = expected;
    return code;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view utf8) {
    std::vector<char32_t> codes;
    codes.reserve(utf8.size());
    for (size_t at = 0, length = 0; at < utf8.size(); at += length)
        codes.push_back(DecodeAt(utf8, at, length));
    return codes;
}

void PopLastCodePoint(std::string& utf8) {
    if (utf8.empty()) return;
    size_t start = utf8.size() - 1;
    while (start > 0 && IsContinuation(static_cast<unsigned char>(utf8[start])) && utf8.size() - start < 4)
        --start;
    size_t length = 0;
    DecodeAt(utf8, start, length);
    // A malformed tail goes one byte at a time.
    utf8.erase(start + length == utf8.size() ? start : utf8.size() - 1);
}

std::string_view FirstCodePoints(std::string_view utf8, size_t count) {
    size_t at = 0;
    for (size_t n = 0, length = 0; n < count && at < utf8.size(); ++n, at += length)
        DecodeAt(utf8, at, length);
    return utf8.substr(0, at);
}

}  // namespace bw
