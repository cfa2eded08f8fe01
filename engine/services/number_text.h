#pragma once
// Numbers as the event log and the settings file print them.
#include <string>

namespace eng {

// The shortest decimal text that reads back as the same float: 0.2f -> "0.2", 1.0f -> "1", 0 -> "0".
std::string shortestText(float value);

}  // namespace eng
