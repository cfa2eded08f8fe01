#pragma once
// The settings file's text: one JSON object, key -> number. Integers are written as JSON integers,
// floats always with a decimal point or exponent, so that a value keeps its type across a load.
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace eng {

using SettingValue = std::variant<int, float>;
using SettingEntries = std::map<std::string, SettingValue>;

struct ParsedSettings {
    SettingEntries entries;
    struct Skipped {
        std::string key;
        std::string problem;
    };
    // Values that were left out: not a number, or out of range.
    std::vector<Skipped> skipped;
};

// Nothing when the text is not a JSON object; `error` then says why.
std::optional<ParsedSettings> parseSettings(const std::string& text, std::string& error);
std::string serializeSettings(const SettingEntries& entries);

}  // namespace eng
