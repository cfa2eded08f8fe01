#include "engine/services/settings_json.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "engine/services/number_text.h"

namespace eng {

namespace {

using nlohmann::json;

// nlohmann's code for a number too large for a double ("1e999"), which stops its parser.
constexpr int kNumberOverflow = 406;
// A file with more overflowing numbers than this is treated as corrupt rather than re-read again.
constexpr int kMaxOverflowRetries = 1000;

bool fitsInt(int64_t v) { return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max(); }

// Reads the one object of the file key by key. Every value is judged alone, so one bad value costs
// only its own key: integers must fit an int, and a number written as an integer is never taken
// as a float (however large), floats must fit a float.
class SettingsReader final : public json::json_sax_t {
public:
    // `earlier`: the problems that earlier passes found, by index of the object's value.
    explicit SettingsReader(const std::map<size_t, std::string>& earlier) : overflowed_(earlier) {}

    ParsedSettings parsed;
    std::string notAnObject;          // the type found when the top level is not an object
    bool overflowSeen = false;        // a number beyond a double stopped the parser
    bool overflowIsKeyValue = false;  // it was a value of the object, not inside one
    size_t overflowValue = 0;         // then the index of that value
    size_t overflowEnd = 0;           // where the number's text ends
    std::string overflowToken;        // the number's text

    bool null() override { return other("null"); }
    bool boolean(bool) override { return other("boolean"); }
    bool string(string_t&) override { return other("string"); }
    bool binary(binary_t&) override { return other("binary"); }
    bool number_integer(number_integer_t v) override {
        if (depth_ != 1) return other("number");
        return fitsInt(v) ? value(static_cast<int>(v)) : value(std::nullopt, outOfRange(std::to_string(v)));
    }
    bool number_unsigned(number_unsigned_t v) override {
        if (depth_ != 1) return other("number");
        if (v > uint64_t(std::numeric_limits<int>::max())) return value(std::nullopt, outOfRange(std::to_string(v)));
        return value(static_cast<int>(v));
    }
    bool number_float(number_float_t v, const string_t& text) override {
        if (depth_ != 1) return other("number");
        // An integer too long for 64 bits reaches here as a double; it is still an integer.
        const bool writtenAsInteger = text.find_first_of(".eE") == string_t::npos;
        if (writtenAsInteger || !std::isfinite(v) || std::fabs(v) > FLT_MAX) return value(std::nullopt, outOfRange(text));
        return value(static_cast<float>(v));
    }
    bool start_object(std::size_t) override { return open("object"); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open("array"); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const json::exception& e) override {
        if (e.id == kNumberOverflow && depth_ >= 1) {
            overflowSeen = true;
            overflowIsKeyValue = depth_ == 1;
            overflowValue = valueIndex_;
            overflowEnd = position;
            overflowToken = token;
        }
        return false;
    }

private:
    static std::string outOfRange(const std::string& text) { return "number out of range: " + text; }

    // Each value that sits directly in the top-level object, kept or skipped with its problem.
    bool value(std::optional<SettingValue> v, std::string problem = {}) {
        if (auto it = overflowed_.find(valueIndex_++); it != overflowed_.end()) {
            v.reset();
            problem = it->second;
        }
        if (v) {
            parsed.entries.insert_or_assign(key_, *v);
        } else {
            parsed.entries.erase(key_);  // a later value of a repeated key wins, as in any JSON reader
            parsed.skipped.push_back({key_, problem});
        }
        return true;
    }
    bool other(const char* type) {
        if (depth_ == 0) {
            notAnObject = type;
            return false;
        }
        if (depth_ == 1) return value(std::nullopt, std::string("expected a number, found ") + type);
        return true;  // inside a nested value, whose key is skipped already
    }
    bool open(const char* type) {
        if (depth_ == 0 && std::string_view(type) != "object") return other(type);
        if (depth_ == 1) other(type);
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        return true;
    }

    const std::map<size_t, std::string>& overflowed_;
    int depth_ = 0;
    size_t valueIndex_ = 0;
    std::string key_;
};

}  // namespace

std::optional<ParsedSettings> parseSettings(const std::string& text, std::string& error) {
    // A number beyond a double stops nlohmann's parser; it is replaced by null and the text read
    // again, with the value remembered as out of range, so only its own key is lost.
    std::string work = text;
    std::map<size_t, std::string> overflowed;
    for (int pass = 0; pass <= kMaxOverflowRetries; ++pass) {
        SettingsReader reader(overflowed);
        if (json::sax_parse(work, &reader, json::input_format_t::json, /*strict=*/true)) return std::move(reader.parsed);
        if (!reader.notAnObject.empty()) {
            error = "expected a JSON object, found " + reader.notAnObject;
            return std::nullopt;
        }
        const size_t length = reader.overflowToken.size();
        if (!reader.overflowSeen || length == 0 || reader.overflowEnd < length ||
            work.compare(reader.overflowEnd - length, length, reader.overflowToken) != 0)
            break;
        if (reader.overflowIsKeyValue)
            overflowed.emplace(reader.overflowValue, "number out of range: " + reader.overflowToken);
        work.replace(reader.overflowEnd - length, length, "null");
    }
    error = "not valid JSON";
    return std::nullopt;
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
