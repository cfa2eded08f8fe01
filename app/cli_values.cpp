#include "app/cli_values.h"

bool parseWindowSize(std::string_view text, eng::Size& out) {
    const auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string_view::npos || !parseNumber(text.substr(0, x), w) || !parseNumber(text.substr(x + 1), h))
        return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}
