#pragma once
// Builds WAV files in memory, valid by default; each field can be bent to make a damaged one.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace bw::test {

struct WavSpec {
    std::uint16_t encoding = 1;  // PCM
    std::optional<std::uint16_t> subFormat =
        std::nullopt;  // set: an extensible fmt chunk carrying this encoding
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 8000;
    std::uint16_t bitsPerSample = 16;
    std::optional<std::uint16_t> blockAlignBytes = std::nullopt;  // default: what channels and bits imply
    std::optional<std::uint32_t> fmtBytes = std::nullopt;  // default: the full chunk; less cuts it short
    std::vector<std::uint8_t> data = {};                   // raw sample bytes
    std::optional<std::uint32_t> declaredDataBytes = std::nullopt;  // default: data.size()
    bool withFmt = true;
    bool withData = true;
    bool withOddSizedOtherChunk = false;  // a 3-byte 'LIST' chunk (plus its pad byte) before the data
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}
inline void PutId(std::vector<std::uint8_t>& out, const char* id) {
    out.insert(out.end(), id, id + 4);
}

/// Little-endian bytes of 16-bit samples.
inline std::vector<std::uint8_t> Pcm16(std::initializer_list<std::int16_t> samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) PutU16(bytes, std::uint16_t(s));
    return bytes;
}

inline std::vector<std::uint8_t> WavBytes(const WavSpec& spec) {
    std::vector<std::uint8_t> body;
    PutId(body, "WAVE");
    if (spec.withFmt) {
        std::vector<std::uint8_t> fmt;
        PutU16(fmt, spec.subFormat ? 0xFFFE : spec.encoding);
        PutU16(fmt, spec.channels);
        PutU32(fmt, spec.sampleRate);
        const std::uint16_t blockAlign =
            spec.blockAlignBytes.value_or(spec.channels * spec.bitsPerSample / 8);
        PutU32(fmt, spec.sampleRate * blockAlign);
        PutU16(fmt, blockAlign);
        PutU16(fmt, spec.bitsPerSample);
        if (spec.subFormat) {
            PutU16(fmt, 22);  // extension size
            PutU16(fmt, spec.bitsPerSample);
            PutU32(fmt, spec.channels == 2 ? 3 : 4);  // speaker mask
            PutU16(fmt, *spec.subFormat);
            fmt.insert(fmt.end(), 14, 0);  // the rest of the sub-format GUID
        }
        fmt.resize(spec.fmtBytes.value_or(std::uint32_t(fmt.size())));
        PutId(body, "fmt ");
        PutU32(body, std::uint32_t(fmt.size()));
        body.insert(body.end(), fmt.begin(), fmt.end());
    }
    if (spec.withOddSizedOtherChunk) {
        PutId(body, "LIST");
        PutU32(body, 3);
        body.insert(body.end(), {'a', 'b', 'c', 0});
    }
    if (spec.withData) {
        PutId(body, "data");
        PutU32(body, spec.declaredDataBytes.value_or(std::uint32_t(spec.data.size())));
        body.insert(body.end(), spec.data.begin(), spec.data.end());
    }
    std::vector<std::uint8_t> file;
    file.reserve(8 + body.size());
    PutId(file, "RIFF");
    PutU32(file, std::uint32_t(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

}  // namespace bw::test
