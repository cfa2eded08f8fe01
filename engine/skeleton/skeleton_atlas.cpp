/*
 * Reads the atlas text line by line: the first line that is not blank names the page picture, and
 * each later one gives a region as a name and four whole numbers. The first bad line stops the
 * parse with a message carrying its number, so a caller gets a complete atlas or none.
 */
#include "engine/skeleton/skeleton_atlas.h"

#include <charconv>
#include <sstream>
#include <vector>

#include "engine/services/printable_text.h"

namespace eng {

namespace {

// Stripping the carriage return lets files with Windows line endings read the same.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// The whole token must be consumed, so "12px" and "1.5" are refused, as is a number too large for
// int.
std::optional<int> wholeNumber(const std::string& token) {
    int v = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (ec != std::errc() || end != token.data() + token.size()) return std::nullopt;
    return v;
}

std::optional<SkeletonAtlas> parseAtlas(const std::string& text, std::string& error) {
    SkeletonAtlas atlas;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw)) {
        // Blank lines are counted too, so the number matches what an editor shows.
        ++lineNumber;
        const std::string line = trimmed(raw);
        if (line.empty()) continue;
        // An empty page name doubles as the sign that the page line is still to come. The whole
        // line is taken, so a page name may contain spaces; a region name may not, since fields
        // are split at whitespace.
        if (atlas.page.empty()) {
            atlas.page = line;
            continue;
        }
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t;) tokens.push_back(t);
        const std::string where = "line " + std::to_string(lineNumber);
        if (tokens.size() != 5) {
            error = where + ": expected \"name x y width height\"";
            return std::nullopt;
        }
        int values[4];
        for (int i = 0; i < 4; ++i) {
            const auto v = wholeNumber(tokens[size_t(i) + 1]);
            if (!v || *v < 0) {
                error = where + ": \"" + tokens[size_t(i) + 1] + "\" is not a whole number of texels";
                return std::nullopt;
            }
            values[i] = *v;
        }
        if (values[2] == 0 || values[3] == 0) {
            error = where + ": region " + tokens[0] + " has no area";
            return std::nullopt;
        }
        // emplace leaves an existing entry alone and reports it, which exposes a repeated name.
        // The line "hero 0 8 64 32" becomes a rectangle at (0, 8), 64 wide and 32 high.
        if (!atlas.regions.emplace(tokens[0], Rect(float(values[0]), float(values[1]), float(values[2]), float(values[3])))
                 .second) {
            error = where + ": region " + tokens[0] + " appears twice";
            return std::nullopt;
        }
    }
    if (atlas.page.empty()) {
        error = "no page picture named";
        return std::nullopt;
    }
    return atlas;
}

}  // namespace

// Messages quote the damaged line, made safe to print.
std::optional<SkeletonAtlas> parseSkeletonAtlas(const std::string& text, std::string& error) {
    auto atlas = parseAtlas(text, error);
    if (!atlas) error = printable(error);
    return atlas;
}

}  // namespace eng
