/*
 * Parses the XML, checks for a plist root holding a dict, then walks the dict's children as key
 * and value pairs. The first fault ends the reading with a message in error and no partial
 * dictionary.
 */
#include "engine/particles/plist_reader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/services/printable_text.h"

namespace eng {

namespace {

// A whole-text number; "12abc" or an empty element is not one.
std::optional<double> parseNumber(const char* text) {
    if (!text) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    // Rejects text without a leading number, overflow such as 1e999, and the "inf" and "nan" that
    // strtod accepts.
    if (end == text || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
    if (*end != '\0') return std::nullopt;
    return v;
}

// Only a malformed number fails here; unknown tags become PlistOther, leaving the type check to
// the caller.
std::optional<PlistValue> readValue(const tinyxml2::XMLElement& e, const std::string& key, std::string& error) {
    const char* tag = e.Name();
    if (std::strcmp(tag, "real") == 0 || std::strcmp(tag, "integer") == 0) {
        if (auto v = parseNumber(e.GetText())) return PlistValue{*v};
        error = "key " + key + ": <" + tag + "> does not hold a number";
        return std::nullopt;
    }
    if (std::strcmp(tag, "string") == 0) return PlistValue{std::string(e.GetText() ? e.GetText() : "")};
    if (std::strcmp(tag, "true") == 0) return PlistValue{true};
    if (std::strcmp(tag, "false") == 0) return PlistValue{false};
    return PlistValue{PlistOther{}};
}

std::optional<PlistDict> readDict(const std::string& xml, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("broken XML (") + doc.ErrorName() + " at line " + std::to_string(doc.ErrorLineNum()) + ")";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (!root || std::strcmp(root->Name(), "plist") != 0) {
        error = "not a property list (no <plist> root)";
        return std::nullopt;
    }
    const tinyxml2::XMLElement* dict = root->FirstChildElement();
    if (!dict || std::strcmp(dict->Name(), "dict") != 0) {
        error = "the property list does not hold a dictionary";
        return std::nullopt;
    }
    PlistDict out;
    // Each round consumes two elements: e stands on a key, and its value is the next sibling.
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement(); e; e = e->NextSiblingElement()) {
        if (std::strcmp(e->Name(), "key") != 0) {
            error = std::string("<") + e->Name() + "> where a <key> belongs (line " + std::to_string(e->GetLineNum()) + ")";
            return std::nullopt;
        }
        const std::string key = e->GetText() ? e->GetText() : "";
        const tinyxml2::XMLElement* value = e->NextSiblingElement();
        // Two keys in a row mean the first lacks a value; taking the second as the value would
        // shift every later pair.
        if (!value || std::strcmp(value->Name(), "key") == 0) {
            error = "key " + key + " has no value";
            return std::nullopt;
        }
        auto v = readValue(*value, key, error);
        if (!v) return std::nullopt;
        // A repeated key overwrites the earlier value, so the last one wins.
        out[key] = std::move(*v);
        // Moves onto the value, so that the loop's own step lands on the next key.
        e = value;
    }
    return out;
}

}  // namespace

// Messages quote keys and tags of the file, made safe to print.
std::optional<PlistDict> readPlistDict(const std::string& xml, std::string& error) {
    auto dict = readDict(xml, error);
    // Cleaning the finished message here covers every failure path in readDict.
    if (!dict) error = printable(error);
    return dict;
}

}  // namespace eng
