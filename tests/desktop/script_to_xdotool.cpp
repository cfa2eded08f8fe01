// Turns a simulator script into xdotool command scripts that play it on the desktop game, fullscreen
// on a screen of the given size: design points become screen pixels of the portrait game centred
// between its bars (origin top left, y down), each touch phase and key takes one frame as in the
// simulator, a wait becomes a sleep, `key back` the Escape key and `shot` the game's picture key.
//
// The game runs on the wall clock and the script on the game's, so the play is cut into parts that
// start when the game shows it has got there: where the simulator's event log of the same script
// shows a new screen, and after each picture (saving one holds the game up for a moment, and the
// game does not make up time lost that way). Within a part, waits longer than a frame can be
// stretched, for a game slowed by a loaded machine.
//
//   script_to_xdotool SCRIPT SIM_LOG WIDTHxHEIGHT OUT_DIR [STRETCH]
//
// writes OUT_DIR/part-K.xdo, each taking the window id as $1, and OUT_DIR/parts.txt, one line a part
// in order: "scene N part-K.xdo" (play it once the game has opened N screens, the loading screen at
// launch the first) or "picture N part-K.xdo" (once the game has saved N pictures).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/sim/script.h"
#include "engine/services/fixed_clock.h"

namespace {

constexpr float kDesignWidth = 768, kDesignHeight = 1024;

int fail(const std::string& message) {
    std::fprintf(stderr, "script_to_xdotool: %s\n", message.c_str());
    return 2;
}

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

// The frames at which the log's scene lines were written (its times are whole frames).
std::vector<long> sceneFrames(const std::string& log) {
    std::vector<long> frames;
    std::istringstream in(log);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        double seconds = 0;
        std::string kind;
        if (words >> seconds >> kind && kind == "scene")
            frames.push_back(std::lround(seconds / eng::FixedClock::kFrameSeconds));
    }
    return frames;
}

// xdotool lines at the frames they are due. A touch belongs wholly to the part it began in: the
// screen its release opens must not wait for the release.
struct Timeline {
    struct Entry {
        long frame;
        long partFrame;  // the frame that decides its part
        std::string line;
        bool shot = false;
    };
    std::vector<Entry> entries;
    long frame = 0;
    long touchBegan = -1;  // while a touch is held
    int x = -1, y = -1;    // where the pointer is
    float scale = 1, left = 0, top = 0;

    void at(const std::string& line) { entries.push_back({frame, touchBegan >= 0 ? touchBegan : frame, line}); }
    void pointTo(eng::Vec2 p) {
        const int px = int(std::lround(left + p.x * scale)), py = int(std::lround(top + (kDesignHeight - p.y) * scale));
        if (px == x && py == y) return;
        x = px, y = py;
        at("mousemove " + std::to_string(px) + " " + std::to_string(py));
    }
    // One touch phase, then its frame.
    void down(eng::Vec2 p) {
        if (touchBegan < 0) touchBegan = frame;
        pointTo(p), at("mousedown 1"), ++frame;
    }
    void move(eng::Vec2 p) { pointTo(p), ++frame; }
    void up(eng::Vec2 p) {
        pointTo(p), at("mouseup 1"), ++frame;
        touchBegan = -1;
    }
};

// A part of the play: from this entry on, once the game has shown what `waitFor` says (the n-th
// screen opened, the n-th picture saved), which it did at `frame` in the simulator.
struct Cut {
    size_t entry;
    long frame;
    std::string waitFor;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || argc > 6) return fail("usage: script_to_xdotool SCRIPT SIM_LOG WIDTHxHEIGHT OUT_DIR [STRETCH]");
    std::string scriptText, logText;
    if (!readFile(argv[1], scriptText)) return fail(std::string("cannot read ") + argv[1]);
    if (!readFile(argv[2], logText)) return fail(std::string("cannot read ") + argv[2]);
    int width = 0, height = 0;
    if (std::sscanf(argv[3], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0)
        return fail(std::string("not a screen size: ") + argv[3]);
    const std::string outDir = argv[4];
    const double stretch = argc == 6 ? std::atof(argv[5]) : 1.0;
    if (!(stretch >= 1.0)) return fail("the stretch is a factor of at least 1");

    const ScriptParseResult parsed = parseScript(scriptText);
    if (parsed.error) return fail(*parsed.error);
    const std::vector<long> scenes = sceneFrames(logText);
    if (scenes.empty()) return fail("the log shows no screen");

    Timeline t;
    t.scale = std::min(float(width) / kDesignWidth, float(height) / kDesignHeight);
    t.left = (float(width) - kDesignWidth * t.scale) / 2;
    t.top = (float(height) - kDesignHeight * t.scale) / 2;
    using K = ScriptCommand::Kind;
    for (const ScriptCommand& c : parsed.commands) {
        const auto& p = c.points;
        switch (c.kind) {
            case K::Wait: t.frame += c.frames; break;
            case K::Down: t.down(p[0]); break;
            case K::Move: t.move(p[0]); break;
            case K::Up: t.up(p[0]); break;
            case K::Tap: t.down(p[0]), t.up(p[0]); break;
            case K::Drag:
                t.down(p[0]);
                for (int i = 1; i <= c.moves; ++i) t.move(p[0] + (p[1] - p[0]) * (float(i) / float(c.moves)));
                t.up(p[1]);
                break;
            case K::Path:
                t.down(p.front());
                for (size_t i = 1; i < p.size(); ++i) t.move(p[i]);
                t.up(p.back());
                break;
            case K::Key:
                if (c.key != eng::KeyCode::Back) return fail("line " + std::to_string(c.line) + ": only the back key plays");
                t.at("key --window $1 Escape");
                ++t.frame;
                break;
            case K::Shot:
                t.at("key --window $1 F12");
                t.entries.back().shot = true;
                break;
            case K::Cancel:
            case K::Background:
            case K::Foreground:
                return fail("line " + std::to_string(c.line) + ": the window's own events do not play from a script");
        }
    }

    // Where the parts start: at the first line due once a screen has opened, and after each picture.
    std::vector<Cut> cuts;
    size_t at = 0;
    for (size_t k = 0; k < scenes.size(); ++k) {
        while (at < t.entries.size() && t.entries[at].partFrame < scenes[k]) ++at;
        cuts.push_back({at, scenes[k], "scene " + std::to_string(k + 1)});
    }
    int pictures = 0;
    for (size_t e = 0; e < t.entries.size(); ++e)
        if (t.entries[e].shot) cuts.push_back({e + 1, t.entries[e].frame, "picture " + std::to_string(++pictures)});
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& a, const Cut& b) { return a.entry < b.entry; });

    std::ofstream index(outDir + "/parts.txt");
    if (!index) return fail("cannot write " + outDir + "/parts.txt");
    for (size_t part = 0; part < cuts.size(); ++part) {
        const std::string name = "part-" + std::to_string(part) + ".xdo";
        index << cuts[part].waitFor << " " << name << "\n";
        std::ofstream out(outDir + "/" + name);
        if (!out) return fail("cannot write " + outDir + "/" + name);
        const size_t end = part + 1 < cuts.size() ? cuts[part + 1].entry : t.entries.size();
        long clock = cuts[part].frame;
        for (size_t n = cuts[part].entry; n < end; ++n) {
            const auto& e = t.entries[n];
            if (e.frame > clock) {
                const long gap = e.frame - clock;
                char sleep[48];
                std::snprintf(sleep, sizeof sleep, "sleep %.4f",
                              double(gap) * eng::FixedClock::kFrameSeconds * (gap > 1 ? stretch : 1.0));
                out << sleep << "\n";
                clock = e.frame;
            }
            out << e.line << "\n";
        }
    }
    return 0;
}
