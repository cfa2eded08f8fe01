#pragma once
// The calm background tune, 128 s: a tanpura-like drone under seven sections in a pentatonic raga
// (Sa Re Ga Pa Dha on D): a flute's opening breath, the sitar's theme and its answer, the flute's
// song, the santoor's ripples, the theme with the flute beside it, and a close that breathes out
// into the opening. Light tabla strokes (keherwa) keep time and close each section with a fill.
// It is built on a circular buffer of a whole number of MP3 frames, so it loops seamlessly.
#include "tools/sound/synth.h"

namespace snd {

Wave backgroundMusic();

}  // namespace snd
