/*
 * Synthesises a 440 Hz sine at a quarter of full scale and encodes it into an Ogg Vorbis stream in
 * memory. The Vorbis analysis state turns samples into packets, the Ogg stream state groups
 * packets into pages, and finished pages are copied to the result. Headers go out before audio,
 * and the library states are cleared in the reverse of the order they were set up.
 */
#include "tests/engine/audio/OggEncoding.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <stdexcept>

namespace bw::test {
namespace {

// A page only points into memory owned by the stream state, valid until the next call on that
// stream, so both parts are copied at once, header first.
void Append(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<std::uint8_t> EncodeOggTone(int channels, int sampleRate, double seconds, int serial) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        throw std::invalid_argument("the Vorbis encoder does not take this format");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, serial);

    std::vector<std::uint8_t> out;
    ogg_packet identification, comments, setup;
    vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &setup);
    ogg_stream_packetin(&stream, &identification);
    ogg_stream_packetin(&stream, &comments);
    ogg_stream_packetin(&stream, &setup);
    // Flushing closes the header pages here, so the first audio packet starts on a fresh page, as
    // Vorbis in Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    const int frames = int(seconds * sampleRate);
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int c = 0; c < channels; ++c)
        for (int f = 0; f < frames; ++f) buffer[c][f] = 0.25f * std::sin(2 * M_PI * 440.0 * f / sampleRate);
    vorbis_analysis_wrote(&dsp, frames);
    vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) Append(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) Append(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    // The info goes last because the dsp state refers to it until cleared.
    vorbis_info_clear(&info);
    return out;
}

}  // namespace bw::test
