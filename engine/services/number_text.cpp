#include "engine/services/number_text.h"

#include <charconv>

namespace eng {

std::string shortestText(float value) {
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, result.ptr);
}

}  // namespace eng
