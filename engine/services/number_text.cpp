#include "engine/services/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

// Some standard libraries (the WebAssembly toolchain's among them) have only the integer forms of
// to_chars and from_chars; there the C library's conversions stand in, with the same results for
// the numbers the game writes and reads.
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
#define ENG_FLOAT_CHARCONV 1
#else
#define ENG_FLOAT_CHARCONV 0
#endif

namespace eng {

namespace {

#if !ENG_FLOAT_CHARCONV
// strtod's grammar is wider than from_chars's: refuse what from_chars would refuse.
bool plainDecimal(std::string_view text) {
    if (text.empty()) return false;
    const char c = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
    return text.find_first_of("xXpP") == std::string_view::npos;
}

template <typename T, typename Convert>
bool parseWith(std::string_view text, T& out, Convert convert) {
    if (!plainDecimal(text)) return false;
    const std::string copy(text);
    char* end = nullptr;
    const T value = convert(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    out = value;
    return true;
}
#endif

}  // namespace

std::string shortestText(float value) {
    char buf[64];
#if ENG_FLOAT_CHARCONV
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
#else
    // The fewest significant digits that read back as the same float (nine always do).
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    return buf;
#endif
}

bool parseDecimal(std::string_view text, float& out) {
#if ENG_FLOAT_CHARCONV
    auto value = out;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
#else
    return parseWith(text, out, [](const char* s, char** end) { return std::strtof(s, end); });
#endif
}

bool parseDecimal(std::string_view text, double& out) {
#if ENG_FLOAT_CHARCONV
    auto value = out;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    out = value;
    return true;
#else
    return parseWith(text, out, [](const char* s, char** end) { return std::strtod(s, end); });
#endif
}

}  // namespace eng
