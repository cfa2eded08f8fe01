#pragma once
// Names for the cases of a parameterised test, INSTANTIATE_TEST_SUITE_P's last argument, so that a
// case is listed and run by what it checks instead of by its index or its bytes.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace caseNames {

// A test name from any text: letters and digits stay, a '-' before a digit reads "minus", every
// other run of characters is one '_' (none at either end).
inline std::string identifier(const std::string& text) {
    std::string out;
    bool gap = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const bool minus = c == '-' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (!std::isalnum(c) && !minus) {
            gap = true;
            continue;
        }
        if (gap && !out.empty()) out += '_';
        gap = false;
        if (minus) out += "minus";
        else out += char(c);
    }
    return out;
}

// By the case as gtest prints it: its PrintTo, its text or its number.
struct Printed {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return identifier(::testing::PrintToString(info.param));
    }
};

}  // namespace caseNames
