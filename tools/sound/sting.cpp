#include "tools/sound/sting.h"

namespace snd {

Wave finaleSting() {
    Wave w = silence(2.2);
    // A plucked rising figure in D (the title's key), then a held chord with a chime on top.
    const double figure[] = {293.66, 369.99, 440.0, 587.33};
    for (int i = 0; i < 4; ++i) {
        mixInto(w, pluck(figure[i], 0.5, 0.992, 0.6, 31 + uint64_t(i), 0.7), samples(0.11 * i));
        mixInto(w, glideTone(figure[i] * 2, figure[i] * 2, 0.3, 0.004, 0.12, 0.25), samples(0.11 * i));
    }
    for (double f : {587.33, 739.99, 880.0}) mixInto(w, glideTone(f, f, 1.5, 0.02, 1.0, 0.35), samples(0.46));
    for (double f : {1174.66, 1479.98, 1760.0}) mixInto(w, chime(f, 1.2, 0.4), samples(0.5));
    reverb(w, 0.35, 0.8, false);
    fade(w, 0.002, 0.4);
    normalize(w, 0.6);
    return w;
}

}  // namespace snd
