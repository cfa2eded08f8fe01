/*
 * Turns the text of a size option into numbers and then judges those numbers against playable and
 * screen limits. The two steps are separate: parsing refuses malformed text, while the second
 * check returns a sentence ready to show the player.
 */
#include "app/cli_values.h"

#include <algorithm>

// The split is at the first x and both halves must be whole numbers, so 800x600 passes but
// 800x600x2 fails on its second half. On failure `out` is left as it was.
bool parseWindowSize(std::string_view text, eng::Size& out) {
    const auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h))
        return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

std::optional<std::string> windowSizeProblem(eng::Size size, eng::Size largest, bool landscapeAllowed) {
    const auto text = [](eng::Size s) {
        return std::to_string(static_cast<int>(s.width)) + "x" + std::to_string(static_cast<int>(s.height));
    };
    // Across is the short side only when lying down is allowed. A 320x240 request then measures
    // 240 across and 320 along and passes; without landscape its 240 height falls short of 320 and
    // it is refused.
    const bool lying = landscapeAllowed && size.width > size.height;
    const float across = lying ? size.height : size.width, along = lying ? size.width : size.height;
    if (across < 240 || along < 320)
        return "--size " + text(size) + " is too small: at least 240x320" + (landscapeAllowed ? " or 320x240" : "");
    if (size.width > largest.width || size.height > largest.height)
        return "--size " + text(size) + " is too large: at most " + text(largest);
    return std::nullopt;
}
