#pragma once
// The calm background tune: a tanpura-like drone, a plucked melody in a
// pentatonic raga (Sa Re Ga Pa Dha on D) and light hand percussion. It is built
// on a circular buffer of a whole number of MP3 frames, so it loops seamlessly.
#include "tools/sound/synth.h"

namespace snd {

Wave backgroundMusic();

}  // namespace snd
