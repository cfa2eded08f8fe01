#pragma once
// Reads the top-level dictionary of an XML property list: numbers, strings and booleans by key.
// Nested dictionaries, arrays, dates and data are kept only as "other" so that callers can say
// that a key has the wrong type.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace eng {

struct PlistOther {};
using PlistValue = std::variant<double, std::string, bool, PlistOther>;
using PlistDict = std::map<std::string, PlistValue>;

// The dictionary, or nothing with `error` set to a short reason.
std::optional<PlistDict> readPlistDict(const std::string& xml, std::string& error);

}  // namespace eng
