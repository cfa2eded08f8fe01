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
    bool help = false;
    bool version = false;
    int threads = 0;                     // drawing threads, 1..4; 0: chosen from the frames and the machine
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
    "[--banner PX] [--icon-ad] [--threads N] [--version] [--help]";

inline constexpr const char* kDesktopHelp =
    "Indian Bride Makeover in a window: the mouse or a finger is the finger, Escape or Backspace the\n"
    "back key, F11 switches fullscreen, F12 saves a picture of the game in the pictures folder.\n"
    "\n"
    "  --fullscreen     fill the screen (the game keeps its portrait shape between bars)\n"
    "  --size WxH       window size in pixels, at least 240x320 and at most the screen\n"
    "                   (default: a portrait window 90 % of the screen high)\n"
    "  --data DIR       folder of the saved settings and the analytics file\n"
    "                   (default: $XDG_DATA_HOME/indian-bride, else ~/.local/share/indian-bride)\n"
    "  --record FILE    write the session as a script that bride-sim --script FILE replays\n"
    "  --seed N         seed of the game's random source (default: from the clock)\n"
    "  --log FILE       write the event log, as bride-sim writes it\n"
    "  --banner PX      banner height in pixels that the ad host reports (default 0)\n"
    "  --icon-ad        the ad host reports the icon ad as loaded\n"
    "  --threads N      drawing threads, 1 to 4 (default: one while frames draw quickly on it,\n"
    "                   else the machine's cores, at most 4)\n"
    "  --version        print the version and exit\n"
    "  --help           print this and exit\n";
