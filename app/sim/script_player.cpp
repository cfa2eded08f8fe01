/*
 * Plays a whole script in one blocking call, drawing steps from a ScriptFeed and saving a picture
 * whenever the feed pauses for one.
 */
#include "app/sim/script_player.h"

#include <cstdio>
#include <filesystem>

#include "app/app_delegate.h"
#include "app/sim/script_feed.h"
#include "engine/backends/headless/frame_capture.h"
#include "engine/backends/headless/headless_runner.h"

void ScriptPlayer::play(const std::vector<ScriptCommand>& commands, const std::function<bool()>& stop) {
    ScriptFeed feed(commands);
    // An empty stop never stops the run; otherwise it is asked before the first step too.
    while (!stop || !stop()) {
        switch (feed.step(runner_, app_)) {
            case ScriptFeed::Result::Ran: break;
            case ScriptFeed::Result::Shot: shot(feed.shotName()); break;
            case ScriptFeed::Result::Done: return;
        }
    }
}

void ScriptPlayer::shot(const std::string& name) {
    const std::string path = (std::filesystem::path(shots_) / name).string();
    // A failed write is only reported, and the script plays on.
    if (!eng::captureFrame(runner_.windowSize(), path))
        std::fprintf(stderr, "bride-sim: could not write screenshot %s\n", path.c_str());
}
