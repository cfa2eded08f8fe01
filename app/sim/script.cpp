/*
 * Turns the text of an input script into a list of commands for the simulator to play. parseScript
 * cuts the text into lines and words, and parseLine checks each line's words and fills one
 * ScriptCommand; the first bad line ends the parse with a message. recordedFlags looks only at the
 * first line, which parseScript skips as a comment, and returns the command-line flags written
 * there, so the caller can apply them before the commands are parsed.
 */
#include "app/sim/script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/services/fixed_clock.h"
#include "engine/services/number_text.h"
#include "engine/services/printable_text.h"

namespace {

// Longest single wait the simulator accepts (a day of game time).
constexpr double kMaxWaitSeconds = 86400;

// Infinities and NaN are refused here, so no coordinate or wait time can carry one.
bool toFloat(const std::string& word, float& out) {
    return eng::parseDecimal(word, out) && std::isfinite(out);
}

// Needs an even `count` and words up to from + count - 1, so callers test the argument count
// first. From 1 with count 4 reads words 1 to 4 as two points. A failure may leave earlier points
// in `out`; parseScript drops that command.
bool toPoints(const std::vector<std::string>& words, size_t from, size_t count, std::vector<eng::Vec2>& out) {
    for (size_t i = from; i + 1 < from + count; i += 2) {
        float x = 0, y = 0;
        if (!toFloat(words[i], x) || !toFloat(words[i + 1], y)) return false;
        out.push_back({x, y});
    }
    return true;
}

std::optional<eng::KeyCode> keyNamed(const std::string& name) {
    if (name == "back") return eng::KeyCode::Back;
    if (name == "menu") return eng::KeyCode::Menu;
    if (name == "space") return eng::KeyCode::Space;
    if (name == "enter") return eng::KeyCode::Enter;
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return std::nullopt;
    // A well-formed but unlisted name is still a key: "f1" gives Other, while "f+1" is refused
    // above.
    return eng::KeyCode::Other;
}

// Refuses separators and a leading dot, so the name cannot lead to another folder. The size test
// makes a bare ".png" fail.
bool isPlainPngName(const std::string& name) {
    return name.size() > 4 && name.ends_with(".png") && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name != ".." && name.front() != '.';
}

// Reads one non-empty line; returns a message when it cannot.
std::optional<std::string> parseLine(const std::vector<std::string>& w, ScriptCommand& cmd) {
    using K = ScriptCommand::Kind;
    const std::string& op = w[0];
    const size_t args = w.size() - 1;
    auto onePoint = [&](K kind) -> std::optional<std::string> {
        cmd.kind = kind;
        if (args != 2 || !toPoints(w, 1, 2, cmd.points)) return op + " needs X Y";
        return std::nullopt;
    };
    if (op == "wait") {
        float seconds = 0;
        // The range is tested before the conversion to frames: a full day at 60 frames a second is
        // 5,184,000, which fits a 32-bit long.
        if (args != 1 || !toFloat(w[1], seconds) || seconds < 0 || seconds > kMaxWaitSeconds)
            return "wait needs a number of seconds";
        cmd.kind = K::Wait;
        cmd.frames = static_cast<long>(eng::FixedClock::framesIn(seconds));
        return std::nullopt;
    }
    if (op == "down") return onePoint(K::Down);
    if (op == "move") return onePoint(K::Move);
    if (op == "up") return onePoint(K::Up);
    if (op == "tap") return onePoint(K::Tap);
    if (op == "drag") {
        cmd.kind = K::Drag;
        if ((args != 4 && args != 5) || !toPoints(w, 1, 4, cmd.points)) return "drag needs X1 Y1 X2 Y2 [N]";
        if (args == 5) {
            const auto& n = w[5];
            const auto [ptr, ec] = std::from_chars(n.data(), n.data() + n.size(), cmd.moves);
            // from_chars stops at the first character it cannot use, so the ptr test is what
            // refuses "5x" and "2.5". Without N, cmd.moves keeps its initial value.
            if (ec != std::errc() || ptr != n.data() + n.size() || cmd.moves < 1 || cmd.moves > 100000)
                return "drag needs a whole number of moves, 1 or more";
        }
        return std::nullopt;
    }
    if (op == "path") {
        cmd.kind = K::Path;
        // Four numbers make the two points a path needs at least; an odd count would leave an X
        // without its Y.
        if (args < 4 || args % 2 != 0 || !toPoints(w, 1, args, cmd.points)) return "path needs two or more X Y points";
        return std::nullopt;
    }
    if (op == "cancel") {
        cmd.kind = K::Cancel;
        if (args != 0) return "cancel takes no arguments";
        return std::nullopt;
    }
    if (op == "key") {
        cmd.kind = K::Key;
        const auto key = args == 1 ? keyNamed(w[1]) : std::nullopt;
        if (!key) return "key needs one key name";
        cmd.key = *key;
        return std::nullopt;
    }
    if (op == "background" || op == "foreground") {
        cmd.kind = op == "background" ? K::Background : K::Foreground;
        if (args != 0) return op + " takes no arguments";
        return std::nullopt;
    }
    if (op == "shot") {
        cmd.kind = K::Shot;
        if (args != 1 || !isPlainPngName(w[1])) return "shot needs a file name ending in .png";
        cmd.shotName = w[1];
        return std::nullopt;
    }
    return "unknown command " + op;
}

}  // namespace

ScriptParseResult parseScript(const std::string& text) {
    ScriptParseResult result;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    while (std::getline(in, raw)) {
        // Counted before blank and comment lines are skipped, so messages and cmd.line give the
        // line's place in the script.
        ++lineNo;
        // A '#' starts a comment even inside a word: "shot a#b.png" becomes "shot a" and is
        // refused.
        if (const auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream words(raw);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;
        ScriptCommand cmd;
        cmd.line = lineNo;
        if (auto error = parseLine(w, cmd)) {
            result.error = eng::printable("line " + std::to_string(lineNo) + ": " + *error + " (" + raw + ")");
            // All or nothing: commands from the good lines before the error are not handed out.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(cmd));
    }
    return result;
}

std::optional<RecordedFlags> recordedFlags(const std::string& text) {
    static const std::string kMark = "# recorded:";
    // The mark must be the very first bytes of the text. Without it the result is nullopt; a mark
    // with no words after it gives an empty list and no error.
    if (text.compare(0, kMark.size(), kMark) != 0) return std::nullopt;
    const size_t end = text.find('\n');
    // The mark is 11 characters long, so a newline at index 20 leaves 9 to read. Without a
    // newline, npos takes the rest of the text.
    std::istringstream line(text.substr(kMark.size(), end == std::string::npos ? end : end - kMark.size()));
    RecordedFlags flags;
    for (std::string word; line >> word;) flags.words.push_back(word);
    for (size_t i = 0; i < flags.words.size(); ++i) {
        const std::string& w = flags.words[i];
        if (w == "--icon-ad" || w == "--hide-outbound-buttons") continue;
        // Only the presence of a value is tested; the value itself is stepped over and left to the
        // option parser. In "--seed 7 --icon-ad" the loop visits words 0 and 2. A flag standing
        // last without its value falls through to the error.
        if ((w == "--seed" || w == "--size" || w == "--banner") && i + 1 < flags.words.size()) {
            ++i;
            continue;
        }
        flags.error = "line 1: a recording's flags may be --seed N, --size WxH, --banner PX, --icon-ad, --hide-outbound-buttons, not " + w;
        break;
    }
    return flags;
}
