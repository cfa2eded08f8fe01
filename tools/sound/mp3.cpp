/*
 * Turns a mono wave into a complete MP3 in memory: set up LAME, convert to 16-bit, encode in one
 * call, flush, then overwrite the first frame, whose contents are known only once encoding has
 * ended.
 */
#include "tools/sound/mp3.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace snd {

std::string encodeMp3(const Wave& w, int kbps, int rate, Bitrate mode) {
    lame_t gf = lame_init();
    if (!gf) throw std::runtime_error("lame: cannot start encoder");
    // Equal input and output rates keep LAME from resampling.
    lame_set_in_samplerate(gf, rate);
    lame_set_out_samplerate(gf, rate);
    lame_set_num_channels(gf, 1);
    lame_set_mode(gf, MONO);
    if (mode == Bitrate::Constant) {
        lame_set_VBR(gf, vbr_off);
        lame_set_brate(gf, kbps);
    } else {
        lame_set_VBR(gf, vbr_abr);
        lame_set_VBR_mean_bitrate_kbps(gf, kbps);
    }
    lame_set_quality(gf, 2);
    lame_set_bWriteVbrTag(gf, 1);
    lame_set_write_id3tag_automatic(gf, 0);
    // Must follow the setters above, since it turns them into the encoder's working state.
    if (lame_init_params(gf) < 0) {
        lame_close(gf);
        throw std::runtime_error("lame: bad parameters");
    }
    std::vector<short> pcm(w.size());
    for (size_t i = 0; i < w.size(); ++i)
        pcm[i] = static_cast<short>(std::lround(std::clamp(static_cast<double>(w[i]), -1.0, 1.0) * 32767.0));
    // LAME's worst case is 1.25 bytes a sample plus 7200: 4000 samples need 12200, and get 28584
    // here.
    std::vector<unsigned char> buf(pcm.size() * 5 / 4 + 7200 + 16384);
    std::string out;
    const int n = lame_encode_buffer(gf, pcm.data(), pcm.data(), static_cast<int>(pcm.size()), buf.data(),
                                     static_cast<int>(buf.size()));
    if (n < 0) {
        lame_close(gf);
        throw std::runtime_error("lame: encoding failed");
    }
    out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(n));
    // Drains the samples LAME still holds; buf can be reused because its bytes are already in out.
    const int tail = lame_encode_flush(gf, buf.data(), static_cast<int>(buf.size()));
    if (tail > 0) out.append(reinterpret_cast<const char*>(buf.data()), static_cast<size_t>(tail));
    // The first frame of the stream is a placeholder for the info frame; fill it in.
    unsigned char tag[2880];
    const size_t tagSize = lame_get_lametag_frame(gf, tag, sizeof tag);
    // Swaps equal lengths, so later frames keep their offsets; size 0 leaves the stream as
    // encoded.
    if (tagSize > 0 && tagSize <= out.size()) out.replace(0, tagSize, reinterpret_cast<const char*>(tag), tagSize);
    lame_close(gf);
    return out;
}

}  // namespace snd
