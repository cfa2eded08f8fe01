/*
 * Holds what the simulator can be told on its command line, the parser's result and the texts that
 * explain the flags. A new flag has to be added in four places: a field here, a branch in
 * parseSimOptions, and both texts below.
 */
#pragma once
// The simulator's command line.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vec2.h"

// The initial values are the defaults: parsing overwrites only the fields whose flags appear.
struct SimOptions {
    std::optional<std::string> script;  // a file, "-" for standard input; none: 10 s of idle time
    std::optional<std::string> log;     // none: standard output
    std::string shots = ".";
    // A fixed default, so runs that name no seed all start from the same one.
    uint64_t seed = 1;
    // Width, then height, in pixels.
    eng::Size window{768, 1024};
    // Pixels; the parser refuses a negative height.
    int banner = 0;
    bool iconAd = false;
    bool hideOutbound = false;  // hides the more-apps, channel and pop-up "More" buttons, as the desktop and the page do
    std::optional<std::string> data;  // none: a new empty temporary folder
    // The parser only records this flag and the two below; acting on them and exiting is left to
    // the caller.
    bool help = false;
    bool version = false;
    bool listPictures = false;
};

// The options, or a one-line message saying what is wrong.
struct SimOptionsResult {
    // Empty exactly when parsing failed, and then error holds the message; test this before
    // reading the options.
    std::optional<SimOptions> options;
    std::string error;
};
// Skips argv[0], the program's name, so an argc of 1 gives the defaults.
SimOptionsResult parseSimOptions(int argc, const char* const* argv);

// The pieces join into a single line with no newline at its end, unlike kSimHelp.
inline constexpr const char* kSimUsage =
    "usage: bride-sim [--script FILE|-] [--log FILE] [--shots DIR] [--seed N] [--size WxH] "
    "[--banner PX] [--icon-ad] [--hide-outbound-buttons] [--data DIR] [--list-pictures] [--version] [--help]";

// Repeats the defaults of SimOptions as plain text, such as seed 1 and 768x1024, so a changed
// default must be changed here too.
inline constexpr const char* kSimHelp =
    "Indian Bride Makeover headless, on a fixed clock of 1/60 s a frame, played from a script; writes\n"
    "the event log. A script recorded by bride --record carries its flags in its first line.\n"
    "\n"
    "  --script FILE    the input script, - for standard input (default: 10 s of idle time)\n"
    "  --log FILE       where the event log goes (default: standard output)\n"
    "  --shots DIR      folder that shot lines write into (default: the current folder)\n"
    "  --seed N         seed of the game's random source (default 1)\n"
    "  --size WxH       drawing surface in pixels, 240x320 to 8192x8192, landscape too (default 768x1024)\n"
    "  --banner PX      banner height in pixels that the ad host reports (default 0)\n"
    "  --icon-ad        the ad host reports the icon ad as loaded\n"
    "  --hide-outbound-buttons  hides the more-apps, channel and pop-up More buttons, as the desktop\n"
    "                   game and the web page do (they have nowhere to send them)\n"
    "  --data DIR       folder of the settings store and analytics file (default: a new temporary one)\n"
    "  --list-pictures  print the pictures each screen opens with, as the route table and the stage\n"
    "                   rows list them (screen name, tab, picture: one a line), and exit\n"
    "  --version        print the version and exit\n"
    "  --help           print this and exit\n"
    "\n"
    "Script lines: wait S | down X Y | move X Y | up X Y | tap X Y | drag X1 Y1 X2 Y2 [N] |\n"
    "path X1 Y1 ... Xn Yn | key back | background | foreground | shot NAME.png   (design units,\n"
    "origin bottom left; # starts a comment)\n";
