#pragma once
// Seamless loops for tools that run while the finger moves. Each is built on a
// circular buffer a whole number of MP3 frames long: noise repeats with the
// period, filters run in steady state, envelopes have whole cycles and events
// that run past the end wrap to the start, so the last sample flows into the first.
#include "tools/sound/synth.h"

namespace snd {

Wave showerLoop();      // running water with droplets
Wave soapFoamLoop();   // soft foamy rubbing with tiny bubbles
Wave maskCreamLoop();  // creamy brush strokes
Wave towelDryLoop();   // a towel patting and rubbing
Wave steamLoop();       // a soft steam hiss that swells
Wave hennaDrawingLoop();  // the henna cone's soft whisper over skin

// A length in samples close to `seconds` that is a whole number of MP3 frames.
int loopLength(double seconds);

}  // namespace snd
