#pragma once
// A script replayed one frame at a time: the simulator runs it straight through, the web page one
// animation frame's worth at a time so its canvas shows the replay; both give the same event log.
#include <deque>
#include <string>
#include <vector>

#include "app/sim/script.h"

class AppDelegate;
namespace eng {
class HeadlessRunner;
}

class ScriptFeed {
public:
    enum class Result { Ran, Shot, Done };

    explicit ScriptFeed(const std::vector<ScriptCommand>& commands);
    // Runs the script up to its next frame (or screenshot): Ran when a frame ran; Shot when a `shot`
    // line came (its name in shotName()); Done at the end or once the game has ended.
    Result step(eng::HeadlessRunner& runner, AppDelegate& app);
    const std::string& shotName() const { return shot_; }

private:
    struct Step {
        ScriptCommand::Kind kind = ScriptCommand::Kind::Wait;  // Wait is a run of frames
        long frames = 0;
        int phase = 0;  // a touch: eng::TouchPhase
        eng::Vec2 point;
        eng::KeyCode key = eng::KeyCode::Unknown;
        std::string name;
    };
    void touch(int phase, eng::Vec2 p);

    std::deque<Step> steps_;
    std::string shot_;
};
