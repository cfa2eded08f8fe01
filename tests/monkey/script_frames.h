#pragma once
// Frames of game time that script lines take in the simulator, counted as it plays them, so the
// monkey knows at which frame each of its random events begins.
#include <string>

#include "app/sim/script.h"

namespace monkey {

// Frames of game time a command takes; none while the game is in the background.
inline long framesOf(const ScriptCommand& c, bool& background) {
    using K = ScriptCommand::Kind;
    if (c.kind == K::Background || c.kind == K::Foreground) {
        background = c.kind == K::Background;
        return 0;
    }
    if (background) return 0;
    switch (c.kind) {
        case K::Wait: return c.frames;
        case K::Down:
        case K::Move:
        case K::Up:
        case K::Cancel:
        case K::Key: return 1;
        case K::Tap: return 2;
        case K::Drag: return c.moves + 2;
        case K::Path: return long(c.points.size()) + 1;
        default: return 0;
    }
}

// Frames that a piece of script takes.
inline long framesOf(const std::string& lines, bool& background) {
    long frames = 0;
    for (const ScriptCommand& c : parseScript(lines).commands) frames += framesOf(c, background);
    return frames;
}

}  // namespace monkey
