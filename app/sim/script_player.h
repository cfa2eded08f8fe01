#pragma once
// Plays a parsed script against the running game.
#include <functional>
#include <string>
#include <vector>

#include "app/sim/script.h"

class AppDelegate;
namespace eng {
class HeadlessRunner;
}

class ScriptPlayer {
public:
    ScriptPlayer(eng::HeadlessRunner& runner, AppDelegate& app, std::string shotsFolder)
        : runner_(runner), app_(app), shots_(std::move(shotsFolder)) {}
    // Runs every command, stopping early once the game has ended itself, or once `stop` says so
    // (asked between frames).
    void play(const std::vector<ScriptCommand>& commands, const std::function<bool()>& stop = {});

private:
    void shot(const std::string& name);

    eng::HeadlessRunner& runner_;
    AppDelegate& app_;
    std::string shots_;
};
