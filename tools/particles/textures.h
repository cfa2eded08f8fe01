#pragma once
// The small pictures particles are drawn with: white or light so the emitter's
// colours tint them.
#include "tools/kit/picture.h"

namespace particles {

kit::Picture soft_dot_texture(int size);   // round, soft alpha fall-off
kit::Picture puff_texture(int size);       // a cloudy blob for steam
kit::Picture star_texture(int size);       // a rounded five-point star with a glow
kit::Picture sparkle_texture(int size);    // a four-point twinkle
kit::Picture snowflake_texture(int size);  // a soft six-armed flake
kit::Picture droplet_texture(int size);    // a round water drop with a highlight

}  // namespace particles
