#pragma once
// The simulator's input script: one command a line, "#" starts a comment, points in design units.
#include <optional>
#include <string>
#include <vector>

#include "engine/events/key_code.h"
#include "engine/math/vec2.h"

struct ScriptCommand {
    enum class Kind { Wait, Down, Move, Up, Tap, Drag, Path, Cancel, Key, Background, Foreground, Shot };
    Kind kind = Kind::Wait;
    int line = 0;
    long frames = 0;                  // wait: whole frames
    std::vector<eng::Vec2> points;    // down/move/up/tap: one; drag: two; path: two or more
    int moves = 20;                   // drag: moves between the two points
    eng::KeyCode key = eng::KeyCode::Unknown;
    std::string shotName;             // shot: file name inside the shots folder
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::optional<std::string> error;  // one line naming the script line, e.g. "line 3: ..."
};

ScriptParseResult parseScript(const std::string& text);

// The flags in a recording's first line ("# recorded: --seed 7 --size 600x800"), which replay the
// session; nothing when the script has no such line. A recording may name only the flags that
// shape the game (--seed, --size, --banner, --icon-ad); `error` says so for any other word.
struct RecordedFlags {
    std::vector<std::string> words;
    std::optional<std::string> error;
};
std::optional<RecordedFlags> recordedFlags(const std::string& scriptText);
