#include "engine/backends/desktop/script_recorder.h"

#include <algorithm>
#include <cstdio>

namespace eng {

ScriptRecorder::ScriptRecorder(const std::string& path, uint64_t seed) : out_(path) {
    if (!out_) {
        std::fprintf(stderr, "bride: cannot write the recording %s; not recording\n", path.c_str());
        return;
    }
    out_ << "# recorded by bride; replay with: bride-sim --seed " << seed << " --script " << path << "\n";
    out_ << "# seed " << seed << "\n";
}

void ScriptRecorder::waitUntilNow(bool takesFrame) {
    if (frame_ > nextFree_) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "wait %.6f\n", double(frame_ - nextFree_) / 60.0);
        out_ << buf;
    }
    nextFree_ = std::max(frame_, nextFree_);
    // A touch line runs one frame after it in the replay; keys and lifecycle lines run none.
    if (takesFrame) ++nextFree_;
}

void ScriptRecorder::touch(const char* verb, Vec2 p) {
    if (!out_) return;
    waitUntilNow(true);
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s %.2f %.2f\n", verb, double(p.x), double(p.y));
    out_ << buf;
    out_.flush();
}

void ScriptRecorder::key(const std::string& name) {
    if (!out_) return;
    waitUntilNow(false);
    out_ << "key " << name << "\n";
    out_.flush();
}

void ScriptRecorder::lifecycle(const char* verb) {
    if (!out_) return;
    waitUntilNow(false);
    out_ << verb << "\n";
    out_.flush();
}

}  // namespace eng
