#pragma once
// The small pictures particles are drawn with: white or light so the emitter's
// colours tint them.
#include "tools/kit/picture.h"

namespace particles {

kit::Picture softDotTexture(int size);   // round, soft alpha fall-off
kit::Picture puffTexture(int size);       // a cloudy blob for steam
kit::Picture starTexture(int size);       // a rounded five-point star with a glow
kit::Picture sparkleTexture(int size);    // a four-point twinkle
kit::Picture snowflakeTexture(int size);  // a soft six-armed flake
kit::Picture dropletTexture(int size);    // a round water drop with a highlight

}  // namespace particles
