#pragma once
// The desktop game's command line.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vec2.h"

struct DesktopOptions {
    bool fullscreen = false;
    std::optional<eng::Size> window;     // none: fits the screen at 3:4 portrait
    std::optional<std::string> data;     // none: the user's data folder
    std::optional<std::string> record;   // write the session as a simulator script
    std::optional<std::string> log;      // write the event log
    uint64_t seed = 0;                   // 0: a seed from the clock
    bool seedGiven = false;
    int banner = 0;                      // banner height the ad host reports
    bool iconAd = false;
    int threads = 0;                     // drawing threads, 1..4; 0: chosen from the machine
};

struct DesktopOptionsResult {
    std::optional<DesktopOptions> options;
    std::string error;
};
DesktopOptionsResult parseDesktopOptions(int argc, const char* const* argv);

// $XDG_DATA_HOME/indian-bride, else ~/.local/share/indian-bride.
std::string defaultDataFolder();

inline constexpr const char* kDesktopUsage =
    "usage: bride [--fullscreen] [--size WxH] [--data DIR] [--record FILE] [--seed N] [--log FILE] "
    "[--banner PX] [--icon-ad] [--threads N]";
