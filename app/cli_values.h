#pragma once
// Values on the command lines of the simulator and the desktop game.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec2.h"

// The whole text as a number of type T; false for anything else.
template <class T>
bool parseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// "WxH" in whole pixels, each side 1 to 16384.
bool parseWindowSize(std::string_view text, eng::Size& out);

// What is wrong with a --size for a surface that may be at most `largest`, or nothing. The shorter
// side must be at least 240 and the longer at least 320 pixels (a portrait 240 x 320 is the
// smallest game that can still be played, a landscape 320 x 240 the same turned).
std::optional<std::string> windowSizeProblem(eng::Size size, eng::Size largest);
