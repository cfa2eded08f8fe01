/*
 * Reads the command line left to right over the default options and gives up at the first word it
 * cannot accept, returning a message and no options. A flag given twice keeps its last value.
 */
#include "app/sim/sim_options.h"

#include <string_view>

#include "app/cli_values.h"

SimOptionsResult parseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this flag, so a bad word later still gives an error.
            o.help = true;
            continue;
        }
        if (flag == "--version") {
            o.version = true;
            continue;
        }
        if (flag == "--list-pictures") {
            o.listPictures = true;
            continue;
        }
        if (flag == "--icon-ad") {
            o.iconAd = true;
            continue;
        }
        if (flag == "--hide-outbound-buttons") {
            o.hideOutbound = true;
            continue;
        }
        // Checked before a value is read, so an unknown last word is reported as unknown and not
        // as lacking a value.
        const bool takesValue = flag == "--script" || flag == "--log" || flag == "--shots" || flag == "--seed" ||
                                flag == "--size" || flag == "--banner" || flag == "--data";
        if (!takesValue) return {std::nullopt, "unknown option " + std::string(flag)};
        if (i + 1 >= argc) return {std::nullopt, std::string(flag) + " needs a value"};
        // The next word is taken whatever it looks like: "--log --seed" names a log file "--seed".
        const std::string value = argv[++i];
        const auto bad = [&] { return SimOptionsResult{std::nullopt, "bad value for " + std::string(flag) + ": " + value}; };
        if (flag == "--script") {
            o.script = value;
        } else if (flag == "--log") {
            o.log = value;
        } else if (flag == "--shots") {
            o.shots = value;
        } else if (flag == "--data") {
            o.data = value;
        } else if (flag == "--seed") {
            if (!parseNumber(value, o.seed)) return bad();
        } else if (flag == "--size") {
            if (!parseWindowSize(value, o.window)) return bad();
        } else if (flag == "--banner") {
            // Zero is accepted and means no banner height.
            if (!parseNumber(value, o.banner) || o.banner < 0) return bad();
        }
    }
    return {o, {}};
}
