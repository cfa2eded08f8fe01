#include "app/sim/sim_options.h"

#include <charconv>
#include <string_view>

namespace {

template <class T>
bool parseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool parseSize(std::string_view text, eng::Size& out) {
    const auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h))
        return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

SimOptionsResult parseSimOptions(int argc, const char* const* argv) {
    SimOptions o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--icon-ad") {
            o.iconAd = true;
            continue;
        }
        const bool takesValue = flag == "--script" || flag == "--log" || flag == "--shots" || flag == "--seed" ||
                                flag == "--size" || flag == "--banner" || flag == "--data";
        if (!takesValue) return {std::nullopt, "unknown option " + std::string(flag)};
        if (i + 1 >= argc) return {std::nullopt, std::string(flag) + " needs a value"};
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
            if (!parseSize(value, o.window)) return bad();
        } else if (flag == "--banner") {
            if (!parseNumber(value, o.banner) || o.banner < 0) return bad();
        }
    }
    return {o, {}};
}
