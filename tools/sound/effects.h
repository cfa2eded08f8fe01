#pragma once
// Short one-shot sound effects, each a function that returns its samples.
#include "tools/sound/synth.h"

namespace snd {

Wave tap_effect();           // a soft wooden tock for taps on buttons
Wave tap_sound_effect();     // a marimba note, the confirming tap
Wave button_sound_effect();  // a round rising bloop
Wave button_tap_effect();    // a short plucked note
Wave tool_pick_up_effect();  // a quick upward whoop as a tool is lifted
Wave pimple_pop_effect();    // a small bubble pop
Wave plucker_effect();       // the tweezers' tiny tick
Wave cucumber_effect();      // a cool wet plop
Wave chat_effect();          // two bubbly blips, like a message arriving
Wave title_effect();         // a magical rising chime run with a ringing chord
Wave sparkle_effect();       // the bright success sparkle

}  // namespace snd
