#pragma once
// The particle systems of the game, one function each.
#include "tools/particles/emitter.h"

namespace particles {

Emitter snowTouch();      // a one-shot burst of flakes where a stage picture is tapped
Emitter starBurst();      // a one-shot burst of gold stars for a finished step
Emitter showerSpray();    // endless water spray from the shower head, downwards
Emitter steam();           // soft rising steam
Emitter glitter();         // slow twinkles over the whole screen
Emitter starTail();       // a short trail of small stars that follows its emitter, then removes itself
Emitter sparkleBurst();   // a quick golden burst where an item lands, then removes itself

}  // namespace particles
