#pragma once
// Numbers as the event log and the settings file print them, and decimal text read back exactly.
#include <string>
#include <string_view>

namespace eng {

// The shortest decimal text that reads back as the same float: 0.2f -> "0.2", 1.0f -> "1", 0 -> "0".
std::string shortestText(float value);

// The whole text as a decimal number ("-1.5", "2e3"; no sign '+', spaces or hex); false, with `out`
// untouched, when it is not one.
bool parseDecimal(std::string_view text, float& out);
bool parseDecimal(std::string_view text, double& out);

}  // namespace eng
