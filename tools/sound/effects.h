#pragma once
// Short one-shot sound effects, each a function that returns its samples.
#include "tools/sound/synth.h"

namespace snd {

Wave tapEffect(int variant);  // a soft wooden tock for taps on buttons, recordings 1 to 3
Wave tapSoundEffect();     // a marimba note, the confirming tap
Wave buttonSoundEffect();  // a round rising bloop
Wave buttonTapEffect();    // a short plucked note
Wave toolPickUpEffect();  // a quick upward whoop as a tool is lifted
Wave pimplePopEffect();    // a small bubble pop
Wave pluckerEffect();       // the tweezers' tiny tick
Wave cucumberEffect();      // a cool wet plop
Wave chatEffect();          // two bubbly blips, like a message arriving
Wave titleEffect();         // a magical rising chime run with a ringing chord
Wave drawnChimeEffect();    // a warm bell chord: a henna design finished
Wave sparkleEffect(int variant);  // the bright success sparkle, recordings 1 to 3

}  // namespace snd
