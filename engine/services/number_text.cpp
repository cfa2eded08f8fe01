#include "engine/services/number_text.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <type_traits>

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

// The whole text as a T, or false with `out` untouched.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
#if ENG_FLOAT_CHARCONV
    T value = out;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
#else
    // strtod's grammar is wider than from_chars's: refuse what from_chars would refuse.
    if (text.empty()) return false;
    const char c = text.front() == '-' && text.size() > 1 ? text[1] : text.front();
    if (!((c >= '0' && c <= '9') || c == '.')) return false;
    if (text.find_first_of("xXpP") != std::string_view::npos) return false;
    const std::string copy(text);
    char* end = nullptr;
    T value;
    if constexpr (std::is_same_v<T, float>) {
        value = std::strtof(copy.c_str(), &end);
    } else {
        value = std::strtod(copy.c_str(), &end);
    }
    if (end != copy.c_str() + copy.size()) return false;
#endif
    out = value;
    return true;
}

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

bool parseDecimal(std::string_view text, float& out) { return parseWhole(text, out); }

bool parseDecimal(std::string_view text, double& out) { return parseWhole(text, out); }

}  // namespace eng
