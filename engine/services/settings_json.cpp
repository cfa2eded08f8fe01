#include "engine/services/settings_json.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/services/number_text.h"

namespace eng {

namespace {

using nlohmann::json;

std::optional<SettingValue> toSetting(const json& value, std::string& problem) {
    switch (value.type()) {
        case json::value_t::number_integer: {
            const auto v = value.get<int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) break;
            return static_cast<int>(v);
        }
        case json::value_t::number_unsigned: {
            const auto v = value.get<uint64_t>();
            if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) break;
            return static_cast<int>(v);
        }
        case json::value_t::number_float: {
            const auto v = value.get<double>();
            if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) break;
            return static_cast<float>(v);
        }
        default:
            problem = std::string("expected a number, found ") + value.type_name();
            return std::nullopt;
    }
    problem = "number out of range: " + value.dump();
    return std::nullopt;
}

}  // namespace

std::optional<ParsedSettings> parseSettings(const std::string& text, std::string& error) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!doc.is_object()) {
        error = std::string("expected a JSON object, found ") + doc.type_name();
        return std::nullopt;
    }
    ParsedSettings parsed;
    for (const auto& [key, value] : doc.items()) {
        std::string problem;
        if (auto setting = toSetting(value, problem))
            parsed.entries.emplace(key, *setting);
        else
            parsed.skipped.push_back({key, problem});
    }
    return parsed;
}

std::string serializeSettings(const SettingEntries& entries) {
    json doc = json::object();
    for (const auto& [key, value] : entries) {
        if (const int* i = std::get_if<int>(&value)) {
            doc[key] = *i;
        } else {
            // Through the float's shortest text, so 0.1f is stored as 0.1, not 0.10000000149011612.
            const std::string text = shortestText(std::get<float>(value));
            double number = 0;
            parseDecimal(text, number);
            doc[key] = number;
        }
    }
    // Keys that are not valid UTF-8 get replacement characters rather than failing the write.
    return doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

}  // namespace eng
