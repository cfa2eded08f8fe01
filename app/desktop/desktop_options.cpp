/*
 * Turns the command line into a DesktopOptions, stopping at the first argument it cannot accept.
 * Failure returns no options and a message; success returns the options and an empty message.
 * Nothing is acted on here: help and version are only flags for the caller, and a bad argument
 * after --help is still an error.
 */
#include "app/desktop/desktop_options.h"

#include <cstdlib>
#include <string_view>

#include "app/cli_values.h"

DesktopOptionsResult parseDesktopOptions(int argc, const char* const* argv) {
    DesktopOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            continue;
        }
        if (flag == "--fullscreen") {
            o.fullscreen = true;
            continue;
        }
        if (flag == "--version") {
            o.version = true;
            continue;
        }
        if (flag == "--icon-ad") {
            o.iconAd = true;
            continue;
        }
        // A new option with a value must be named both here and in the chain below: missing here
        // it is unknown, missing there its value is silently swallowed.
        const bool takesValue = flag == "--size" || flag == "--data" || flag == "--record" || flag == "--seed" ||
                                flag == "--log" || flag == "--banner" || flag == "--threads";
        if (!takesValue) return {std::nullopt, "unknown option " + std::string(flag)};
        if (i + 1 >= argc) return {std::nullopt, std::string(flag) + " needs a value"};
        const std::string value = argv[++i];
        const auto bad = [&] { return DesktopOptionsResult{std::nullopt, "bad value for " + std::string(flag) + ": " + value}; };
        if (flag == "--size") {
            eng::Size s;
            if (!parseWindowSize(value, s)) return bad();
            o.window = s;
        } else if (flag == "--data") {
            o.data = value;
        } else if (flag == "--record") {
            o.record = value;
        } else if (flag == "--log") {
            o.log = value;
        } else if (flag == "--seed") {
            if (!parseNumber(value, o.seed)) return bad();
            // Tells an explicit "--seed 0" from the default 0.
            o.seedGiven = true;
        } else if (flag == "--banner") {
            if (!parseNumber(value, o.banner) || o.banner < 0) return bad();
        } else if (flag == "--threads") {
            // 0 is refused, so it can only mean that the option was not given.
            if (!parseNumber(value, o.threads) || o.threads < 1 || o.threads > 4) return bad();
        }
    }
    return {o, {}};
}

std::string defaultDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A variable that is set but empty counts as unset. Without HOME as well, the path starts at
    // the working directory.
    if (xdg && *xdg) return std::string(xdg) + "/indian-bride";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/indian-bride";
}
