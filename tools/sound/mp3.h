#pragma once
// MP3 encoding through LAME with fixed settings: same samples, same bytes.
#include "tools/sound/synth.h"

#include <string>

namespace snd {

// Encodes mono 44.1 kHz samples (clamped to -1..1) as constant-bitrate MP3 with
// a LAME info frame (encoder delay and padding, for gapless looping decoders) and
// no ID3 tag.
std::string encodeMp3(const Wave& w, int kbps = 96);

}  // namespace snd
