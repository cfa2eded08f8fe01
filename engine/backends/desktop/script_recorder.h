#pragma once
// Writes what the player does as a simulator script, so that a desktop session replays headless:
// `wait`, `down`/`move`/`up` in design units, `key`, `background`, `foreground`, with the seed in a
// comment. Every touch line runs one frame in the replay, so waits count the frames between.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/math/vec2.h"

namespace eng {

class ScriptRecorder {
public:
    // Opens FILE for writing; on failure ok() is false after one line on stderr.
    ScriptRecorder(const std::string& path, uint64_t seed);
    bool ok() const { return static_cast<bool>(out_); }
    // Call once per game frame, after the frame ran.
    void frameDone() { ++frame_; }
    void touch(const char* verb, Vec2 design);
    void key(const std::string& name);
    void lifecycle(const char* verb);

private:
    void waitUntilNow(bool takesFrame);
    std::ofstream out_;
    uint64_t frame_ = 0;
    uint64_t nextFree_ = 0;  // first frame not yet covered by a written line
};

}  // namespace eng
