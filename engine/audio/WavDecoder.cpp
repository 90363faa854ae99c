/*
 * Decodes WAV bytes in two steps: ReadWavLayout walks the chunks and makes the checks, then
 * ConvertWavSamples writes the samples out as 16-bit values. DecodeWav runs both, and the second
 * step relies on the first having accepted the same bytes. The checking helpers return a text in
 * which empty means success, and that text becomes the caller's `error`.
 */
#include "engine/audio/WavDecoder.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace bw {
namespace {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint16_t kEncodingPcm = 1;
constexpr std::uint16_t kEncodingExtensible = 0xFFFE;  // the real encoding sits in its sub-format
constexpr std::uint32_t kMaxSampleRate = 768000;
constexpr std::size_t kChunkHeaderBytes = 8;
constexpr std::size_t kRiffHeaderBytes = 12;

// WAV numbers are little-endian and are put together byte by byte, so neither alignment nor the
// host's byte order matters: 0x44 0xAC gives 0xAC44, or 44100.
std::uint16_t ReadU16(const std::uint8_t* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// Garbage ids must not put control characters into a log line.
std::string PrintableId(const std::uint8_t* p) {
    std::string id(reinterpret_cast<const char*>(p), 4);
    // Where char is signed, bytes from 0x80 up are negative and caught by the first comparison;
    // where it is unsigned, the second catches them.
    for (char& c : id)
        if (c < 0x20 || c > 0x7E) c = '?';
    return id;
}

struct WavFormat {
    std::uint16_t encoding = 0;
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlignBytes = 0;  // bytes per frame, as the file states it
    std::uint16_t bitsPerSample = 0;
};

std::string ReadFormat(Bytes chunk, WavFormat& f) {
    if (chunk.size() < 16) return "the fmt chunk is too short (" + std::to_string(chunk.size()) + " bytes)";
    f.encoding = ReadU16(&chunk[0]);
    f.channels = ReadU16(&chunk[2]);
    f.sampleRate = ReadU32(&chunk[4]);
    f.blockAlignBytes = ReadU16(&chunk[12]);
    f.bitsPerSample = ReadU16(&chunk[14]);
    // The sub-format starts at byte 24 and its first two bytes hold the encoding. A chunk too
    // short for it keeps 0xFFFE and is refused below.
    if (f.encoding == kEncodingExtensible && chunk.size() >= 26) f.encoding = ReadU16(&chunk[24]);
    if (f.encoding != kEncodingPcm)
        return "encoding " + std::to_string(f.encoding) + " is not supported (only uncompressed PCM)";
    if (f.channels != 1 && f.channels != 2)
        return std::to_string(f.channels) + " channels are not supported (only mono or stereo)";
    if (f.bitsPerSample != 8 && f.bitsPerSample != 16)
        return std::to_string(f.bitsPerSample) + "-bit samples are not supported (only 8 or 16)";
    if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
        return "sample rate " + std::to_string(f.sampleRate) + " Hz is out of range";
    // For 16-bit stereo this must be 2 * 16 / 8 = 4. The check also rules out 0, which CheckFound
    // divides by.
    if (f.blockAlignBytes != f.channels * f.bitsPerSample / 8)
        return "frame size " + std::to_string(f.blockAlignBytes) + " does not match " +
               std::to_string(f.channels) + " channels of " + std::to_string(f.bitsPerSample) + " bits";
    return {};
}

// Runs after the whole walk, because judging the data needs the format and either chunk may come
// first. A 10-byte body with 4-byte frames is refused, as 2 bytes remain.
std::string CheckFound(const std::optional<WavFormat>& format, const std::optional<Bytes>& data) {
    if (!format) return "no fmt chunk";
    if (!data) return "no data chunk";
    if (data->empty()) return "the data chunk holds no samples";
    if (data->size() % format->blockAlignBytes != 0)
        return "the data chunk (" + std::to_string(data->size()) + " bytes) is not a whole number of " +
               std::to_string(format->blockAlignBytes) + "-byte frames";
    return {};
}

}  // namespace

void ConvertWavSamples(std::span<const std::uint8_t> bytes, const WavLayout& layout, PcmSamples& out) {
    const Bytes data = bytes.subspan(layout.dataOffset, layout.dataBytes);
    out.channels = layout.channels;
    out.sampleRate = layout.sampleRate;
    // One slot per sample, not per frame: 8 bytes of 16-bit stereo give 4 samples, or 2 frames.
    out.samples.resize(data.size() / std::size_t(layout.bitsPerSample / 8));
    // Scaling by 256 widens the range: 0 becomes -32768, 128 becomes 0 and 255 becomes 32512.
    if (layout.bitsPerSample == 8) {
        // 8-bit WAV samples are unsigned with silence at 128.
        std::transform(data.begin(), data.end(), out.samples.begin(),
                       [](std::uint8_t s) { return std::int16_t((int(s) - 128) * 256); });
    } else {
        // The cast brings back the sign, so 0xFFFF becomes -1.
        for (std::size_t i = 0; i < out.samples.size(); ++i)
            out.samples[i] = std::int16_t(ReadU16(&data[2 * i]));
    }
}

bool LooksLikeWav(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= kRiffHeaderBytes && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WAVE", 4) == 0;
}

bool ReadWavLayout(std::span<const std::uint8_t> bytes, WavLayout& out, std::string& error) {
    if (!LooksLikeWav(bytes)) {
        error = "not a WAV file (no RIFF/WAVE header)";
        return false;
    }
    std::optional<WavFormat> format;
    std::optional<Bytes> data;
    // A tail shorter than a chunk header ends the walk without an error.
    for (std::size_t at = kRiffHeaderBytes; at + kChunkHeaderBytes <= bytes.size();) {
        const std::uint8_t* header = &bytes[at];
        const std::size_t size = ReadU32(header + 4);
        at += kChunkHeaderBytes;
        // The loop condition keeps at within the file, so the subtraction cannot wrap, and a huge
        // stated size is not added to at before it is checked.
        if (size > bytes.size() - at) {
            error = "chunk '" + PrintableId(header) + "' runs past the end of the file (truncated?)";
            return false;
        }
        Bytes body = bytes.subspan(at, size);
        // A repeated fmt or data chunk replaces the earlier one; chunks with other ids are
        // skipped.
        if (std::memcmp(header, "fmt ", 4) == 0) {
            format.emplace();
            error = ReadFormat(body, *format);
            if (!error.empty()) return false;
        } else if (std::memcmp(header, "data", 4) == 0) {
            data = body;
        }
        // A 5-byte body moves on by 6. If an odd last chunk lacks its pad byte, at passes the end
        // and the loop stops.
        at += size + (size & 1);  // chunks are padded to an even length
    }
    error = CheckFound(format, data);
    if (!error.empty()) return false;
    out.channels = format->channels;
    // Fits an int, since ReadFormat refuses rates above kMaxSampleRate.
    out.sampleRate = int(format->sampleRate);
    out.bitsPerSample = format->bitsPerSample;
    out.dataOffset = std::size_t(data->data() - bytes.data());
    out.dataBytes = data->size();
    return true;
}

bool DecodeWav(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error) {
    WavLayout layout;
    if (!ReadWavLayout(bytes, layout, error)) return false;
    ConvertWavSamples(bytes, layout, out);
    return true;
}

}  // namespace bw
