#pragma once
// The simulator's command line.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/math/vec2.h"

struct SimOptions {
    std::optional<std::string> script;  // a file, "-" for standard input; none: 10 s of idle time
    std::optional<std::string> log;     // none: standard output
    std::string shots = ".";
    uint64_t seed = 1;
    eng::Size window{768, 1024};
    int banner = 0;
    bool iconAd = false;
    std::optional<std::string> data;  // none: a new empty temporary folder
};

// The options, or a one-line message saying what is wrong.
struct SimOptionsResult {
    std::optional<SimOptions> options;
    std::string error;
};
SimOptionsResult parseSimOptions(int argc, const char* const* argv);

inline constexpr const char* kSimUsage =
    "usage: bride-sim [--script FILE|-] [--log FILE] [--shots DIR] [--seed N] [--size WxH] "
    "[--banner PX] [--icon-ad] [--data DIR]";
