/*
 * Turns an Ogg Vorbis file held in memory into 16-bit PCM through vorbisfile. DecodeOgg runs the
 * cheap checks first, opens the stream over a MemoryReader, checks format and stated length, then
 * decodes chunk by chunk while counting frames. The result is written after the last check, so a
 * refused file leaves `out` as it was. The caller's bytes must stay valid for the whole call,
 * because the reader only points at them.
 */
#include "engine/audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace bw {
namespace {

// The file's bytes as vorbisfile reads them: a cursor over memory, seekable so it can check the
// whole stream's length before decoding.
struct MemoryReader {
    std::span<const std::uint8_t> bytes;
    // Stays between 0 and bytes.size(), which keeps the subtraction in Read from wrapping around.
    std::size_t position = 0;

    static std::size_t Read(void* into, std::size_t size, std::size_t count, void* self) {
        auto& r = *static_cast<MemoryReader*>(self);
        if (size == 0) return 0;
        // Hands out whole items, as fread does: with 10 bytes left and a size of 4, a request for
        // 3 items gets 2.
        const std::size_t items = std::min(count, (r.bytes.size() - r.position) / size);
        std::memcpy(into, r.bytes.data() + r.position, items * size);
        r.position += items * size;
        return items;
    }
    static int Seek(void* self, ogg_int64_t offset, int whence) {
        auto& r = *static_cast<MemoryReader*>(self);
        const ogg_int64_t base = whence == SEEK_SET   ? 0
                                 : whence == SEEK_CUR ? ogg_int64_t(r.position)
                                                      : ogg_int64_t(r.bytes.size());
        // Both bounds are compared without first adding base and offset, so an extreme offset
        // cannot overflow. Landing exactly on the end is allowed, since vorbisfile seeks there to
        // learn the size.
        if (offset < -base || offset > ogg_int64_t(r.bytes.size()) - base) return -1;
        r.position = std::size_t(base + offset);
        return 0;
    }
    static long Tell(void* self) { return long(static_cast<MemoryReader*>(self)->position); }
};

// Closes the stream on every way out of DecodeOgg.
struct OpenStream {
    OggVorbis_File file{};
    // ov_clear also accepts a zeroed struct, so it may run after a failed open.
    ~OpenStream() { ov_clear(&file); }
};

const char* WhyNotOpened(int code) {
    switch (code) {
        case OV_ENOTVORBIS:
            return "it holds no Vorbis audio";
        case OV_EVERSION:
            return "a Vorbis version we do not read";
        case OV_EBADHEADER:
            return "damaged or truncated headers";
        default:
            return "damaged or truncated";
    }
}

}  // namespace

bool LooksLikeOgg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0;
}

bool DecodeOgg(std::span<const std::uint8_t> bytes, PcmSamples& out, std::string& error,
               const OggLimits& limits) {
    if (!LooksLikeOgg(bytes)) {
        error = "not an Ogg file (no OggS page)";
        return false;
    }
    if (bytes.size() > limits.maxFileBytes) {
        error = "the file is too large for a clip (" + std::to_string(bytes.size()) + " bytes, at most " +
                std::to_string(limits.maxFileBytes) + ")";
        return false;
    }
    MemoryReader reader{bytes};
    OpenStream stream;
    // The null close callback leaves the bytes with the caller.
    const ov_callbacks callbacks{&MemoryReader::Read, &MemoryReader::Seek, nullptr, &MemoryReader::Tell};
    if (const int opened = ov_open_callbacks(&reader, &stream.file, nullptr, 0, callbacks); opened < 0) {
        error = std::string("not a readable Ogg Vorbis stream (") + WhyNotOpened(opened) + ")";
        return false;
    }
    const vorbis_info* info = ov_info(&stream.file, -1);
    if (info->channels != 1 && info->channels != 2) {
        error = std::to_string(info->channels) + " channels are not supported (only mono or stereo)";
        return false;
    }
    if (info->rate < limits.minSampleRate || info->rate > limits.maxSampleRate) {
        error = "a sample rate of " + std::to_string(info->rate) + " Hz is not supported (" +
                std::to_string(limits.minSampleRate) + " to " + std::to_string(limits.maxSampleRate) + ")";
        return false;
    }
    // The format found right after opening becomes the clip's; later parts of the stream are held
    // against these copies.
    const int channels = info->channels;
    const long sampleRate = info->rate;
    // 600 s at 44100 Hz allow 26,460,000 frames. A frame is one sample per channel, so the limit
    // is the same for mono and stereo.
    const auto maxFrames = std::size_t(limits.maxSeconds * double(sampleRate));
    const std::string tooLong =
        "the stream is longer than a clip may be (" + std::to_string(int(limits.maxSeconds)) + " s)";
    // The stated length comes from the last page and may be damaged; it only refuses early, the
    // count while decoding is what holds.
    if (const ogg_int64_t stated = ov_pcm_total(&stream.file, -1); stated > ogg_int64_t(maxFrames)) {
        error = tooLong;
        return false;
    }

    std::vector<std::int16_t> samples;
    char chunk[16384];
    for (;;) {
        int link = 0;
        // The arguments ask for little-endian, 2-byte, signed samples. A call may return less than
        // the chunk holds, and link receives the part of the stream it came from.
        const long got = ov_read(&stream.file, chunk, sizeof chunk, 0, 2, 1, &link);
        if (got == 0) break;
        if (got == OV_HOLE) continue;  // a lost or damaged page: play on past the gap
        if (got < 0) {
            error = "not a readable Ogg Vorbis stream (damaged audio data)";
            return false;
        }
        // A chained file may switch format between its parts; the clip keeps one format.
        const vorbis_info* part = ov_info(&stream.file, link);
        if (part->channels != channels || part->rate != sampleRate) {
            error = "the stream changes its channel count or sample rate midway";
            return false;
        }
        const std::size_t count = std::size_t(got) / sizeof(std::int16_t);
        // Counted before inserting, so the vector stays within the limit. A full chunk of 16384
        // bytes is 8192 samples, or 4096 stereo frames.
        if ((samples.size() + count) / std::size_t(channels) > maxFrames) {
            error = tooLong;
            return false;
        }
        const auto* decoded = reinterpret_cast<const std::int16_t*>(chunk);
        samples.insert(samples.end(), decoded, decoded + count);
    }
    // Catches streams that open well but decode to less than one frame.
    if (samples.size() < std::size_t(channels)) {
        error = "the stream holds no samples";
        return false;
    }
    samples.resize(samples.size() - samples.size() % std::size_t(channels));  // whole frames only
    out.channels = channels;
    out.sampleRate = int(sampleRate);
    out.samples = std::move(samples);
    return true;
}

}  // namespace bw
