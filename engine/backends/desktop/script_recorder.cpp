/*
 * Each input line goes through line(), which first writes a wait for the frames passed since the
 * last one and flushes, so the script on disk is current after each line.
 */
#include "engine/backends/desktop/script_recorder.h"

#include <algorithm>
#include <cstdio>

#include "engine/services/fixed_clock.h"

namespace eng {

void ScriptRecorder::header(const std::string& flags) {
    if (!out_) return;
    out_ << "# recorded: " << flags << "\n";
    out_.flush();
}

void ScriptRecorder::line(const std::string& text, bool takesFrame) {
    if (!out_) return;
    // Input first arriving in frame 5 gets a wait of 5 frames and moves nextFree_ to 6; a second
    // touch in frame 5 needs no wait and moves it to 7.
    if (frame_ > nextFree_) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.6f\n", double(frame_ - nextFree_) * FixedClock::kFrameSeconds);
        out_ << buf;
    }
    nextFree_ = std::max(frame_, nextFree_);
    if (takesFrame) ++nextFree_;
    out_ << text << "\n";
    out_.flush();
}

void ScriptRecorder::touch(const char* verb, Vec2 p) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %.3f %.3f", verb, double(p.x), double(p.y));
    line(buf, true);
}

void ScriptRecorder::cancel() { line("cancel", true); }

void ScriptRecorder::key(const std::string& name) { line("key " + name, true); }

void ScriptRecorder::lifecycle(const char* verb) { line(verb, false); }

}  // namespace eng
