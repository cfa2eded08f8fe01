#pragma once
// The monkey's random input: seeded dice, and random script lines drawn from them. One draw after
// another, so that a seed gives the same script whatever the compiler.
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/services/pcg32.h"

namespace monkey {

class Dice {
public:
    explicit Dice(uint64_t seed) : rng_(seed, 54) {}
    int below(int n) { return int(rng_.next() % uint32_t(n)); }
    float between(float lo, float hi) { return lo + (hi - lo) * float(rng_.next() >> 8) / float(1 << 24); }
    bool chance(int percent) { return below(100) < percent; }

private:
    eng::Pcg32 rng_;
};

// A point in design units: mostly on screen, now and then outside it.
inline std::string randomPoint(Dice& d) {
    const bool outside = d.chance(8);
    const float x = outside ? d.between(-300, 1068) : d.between(0, 768);
    const float y = outside ? d.between(-300, 1324) : d.between(0, 1024);
    char text[48];
    std::snprintf(text, sizeof text, " %.2f %.2f", double(x), double(y));
    return text;
}

// The tool panel along the bottom, where most dragging starts.
inline std::string randomPanelPoint(Dice& d) {
    char text[48];
    std::snprintf(text, sizeof text, " %.2f %.2f", double(d.between(0, 768)), double(d.between(120, 240)));
    return text;
}

// One random line of script; `touchDown` tracks a touch left down by a lone "down".
inline std::string randomEvent(Dice& d, bool& touchDown) {
    const int roll = d.below(100);
    if (roll < 30) return "tap" + randomPoint(d) + "\n";
    if (roll < 45) {
        const std::string from = d.chance(50) ? randomPanelPoint(d) : randomPoint(d);
        const std::string to = randomPoint(d);
        return "drag" + from + to + " " + std::to_string(1 + d.below(30)) + "\n";
    }
    if (roll < 55) {
        std::string s = "path" + (d.chance(50) ? randomPanelPoint(d) : randomPoint(d));
        for (int i = 1 + d.below(8); i > 0; --i) s += randomPoint(d);
        return s + "\n";
    }
    if (roll < 65) {
        // A held touch is sometimes taken away by the system instead of lifted.
        if (touchDown && d.chance(15)) {
            touchDown = false;
            return "cancel\n";
        }
        const char* phase = touchDown ? (d.chance(70) ? "move" : "up") : (d.chance(80) ? "down" : "move");
        touchDown = std::string(phase) == "down" || (touchDown && std::string(phase) == "move");
        return std::string(phase) + randomPoint(d) + "\n";
    }
    // Keys are rare: on the first screen any key, on the title the back key, ends the game.
    if (roll < 67) return "key back\n";
    if (roll < 68) {
        const char* keys[] = {"menu", "space", "enter", "a", "F5"};
        return std::string("key ") + keys[d.below(5)] + "\n";
    }
    if (roll < 71) return d.chance(85) ? "background\nwait 0.3\nforeground\n" : (d.chance(50) ? "background\n" : "foreground\n");
    if (roll < 72) return "shot monkey.png\n";
    char wait[32];
    std::snprintf(wait, sizeof wait, "wait %.2f\n", double(d.chance(80) ? d.between(0.02f, 0.6f) : d.between(0.6f, 4)));
    return wait;
}

}  // namespace monkey
