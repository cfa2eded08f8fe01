#pragma once
// MP3 encoding through LAME with fixed settings: same samples, same bytes.
#include "tools/sound/synth.h"

#include <string>

namespace snd {

// How the bits are spent: the same in every frame, or on average over the stream. LAME writes its
// info frame (encoder delay and padding) at the stream's own bitrate when constant and leaves it
// out where that frame is too small to hold it (below 56 kbit/s mono at 44.1 kHz); an averaged
// stream always carries it.
enum class Bitrate { Constant, Average };

// Encodes mono samples at `rate` (clamped to -1..1) as MP3 with a LAME info frame (encoder delay
// and padding, which gapless decoders trim, so loops join) and no ID3 tag.
std::string encodeMp3(const Wave& w, int kbps = 96, int rate = kRate, Bitrate mode = Bitrate::Constant);

}  // namespace snd
