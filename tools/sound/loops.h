#pragma once
// Seamless loops for tools that run while the finger moves. Each is built on a
// circular buffer a whole number of MP3 frames long: noise repeats with the
// period, filters run in steady state, envelopes have whole cycles and events
// that run past the end wrap to the start, so the last sample flows into the first.
#include "tools/sound/synth.h"

namespace snd {

Wave shower_loop();      // running water with droplets
Wave soap_foam_loop();   // soft foamy rubbing with tiny bubbles
Wave mask_cream_loop();  // creamy brush strokes
Wave towel_dry_loop();   // a towel patting and rubbing
Wave steam_loop();       // a soft steam hiss that swells

// A length in samples close to `seconds` that is a whole number of MP3 frames.
int loop_length(double seconds);

}  // namespace snd
