#pragma once
// Writes what the player does as a simulator script, so that a desktop session replays headless:
// a first comment line with the flags of the session ("# recorded: --seed 7 --size 600x800"), then
// `wait`, `down`/`move`/`up` in design units, `cancel`, `key back`, `background`, `foreground`. In the replay
// a touch or key line runs one frame and a lifecycle line none, so the waits count the frames
// between the lines and the replay runs the same frames as the session.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/math/vec2.h"

namespace eng {

class ScriptRecorder {
public:
    // Opens FILE for writing; ok() says whether it could.
    explicit ScriptRecorder(const std::string& path) : out_(path, std::ios::binary | std::ios::trunc) {}
    bool ok() const { return static_cast<bool>(out_); }
    // The flags that replay the session, e.g. "--seed 7 --size 600x800"; written first.
    void header(const std::string& flags);
    // Call once per game frame, after the frame ran.
    void frameDone() { ++frame_; }
    // Input handed to the game at the start of the current frame.
    void touch(const char* verb, Vec2 design);
    // The held touch was taken away (focus lost, the window resized): a `cancel` line.
    void cancel();
    void key(const std::string& name);
    // The application left or regained the foreground between frames.
    void lifecycle(const char* verb);

private:
    void line(const std::string& text, bool takesFrame);
    std::ofstream out_;
    uint64_t frame_ = 0;
    uint64_t nextFree_ = 0;  // first frame not yet covered by a written line
};

}  // namespace eng
