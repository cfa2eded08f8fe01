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

// What is wrong with a --size for a surface that may be at most `largest`, or nothing. A game of
// 240 x 320 is the smallest that can still be played: a window must be at least that, and where
// the surface may also lie on its side (the simulator), 320 x 240 will do too.
std::optional<std::string> windowSizeProblem(eng::Size size, eng::Size largest, bool landscapeAllowed);
