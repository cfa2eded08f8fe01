#pragma once
// What a monkey run's event log says about the run: which screen its random events began on, how
// long they stayed there, and whether the game ended itself before the script did.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace monkey {

// The log lines that matter here, with their game time as a frame number (60 a second).
struct LogMarks {
    struct Scene {
        long frame;
        std::string name;
    };
    std::vector<Scene> scenes;     // in order
    std::optional<long> endFrame;  // the game ended itself ("app end")
};

inline LogMarks readLogMarks(const std::string& log) {
    LogMarks marks;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);) {
        const size_t kindAt = line.find(' ');
        if (kindAt == std::string::npos) continue;
        const long frame = std::lround(std::strtod(line.c_str(), nullptr) * 60);
        const std::string rest = line.substr(kindAt + 1);
        if (rest.rfind("scene ", 0) == 0) marks.scenes.push_back({frame, rest.substr(6)});
        if (rest == "app end" && !marks.endFrame) marks.endFrame = frame;
    }
    return marks;
}

// How the random events of one run went, from the frame at which each began and the frame at
// which the script ends.
struct RunOutcome {
    std::string startScene;  // the screen the first random event found ("" if none ran yet)
    long playedEvents = 0;   // those begun before the game ended itself
    long eventFrames = 0;    // game time the played events took
    long placeFrames = 0;    // of that, while the start screen was still the one running
    long placeEvents = 0;    // events begun while it was
};

inline RunOutcome outcomeOf(const LogMarks& marks, const std::vector<long>& eventStarts, long scriptEnd) {
    RunOutcome out;
    if (eventStarts.empty()) return out;
    const long start = eventStarts.front();
    const long end = std::max(start, std::min(scriptEnd, marks.endFrame.value_or(scriptEnd)));
    out.playedEvents = long(std::lower_bound(eventStarts.begin(), eventStarts.end(), end) - eventStarts.begin());
    out.eventFrames = end - start;
    long left = end;
    for (const LogMarks::Scene& s : marks.scenes) {
        if (s.frame <= start) {
            out.startScene = s.name;
        } else if (s.name != out.startScene) {
            left = std::min(left, s.frame);
            break;
        }
    }
    out.placeFrames = left - start;
    out.placeEvents = long(std::lower_bound(eventStarts.begin(), eventStarts.end(), left) - eventStarts.begin());
    return out;
}

}  // namespace monkey
