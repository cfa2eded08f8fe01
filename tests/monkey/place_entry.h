#pragma once
// The script lines from launch to a place of the game, in pieces that know whether their screen
// makes room for a top banner. The first loading screen and the stages squeeze themselves upward
// by the banner's share of the window's height (the banner check), so a touch meant for one of
// their buttons lands that much lower; the title, the level screen and the between-stage loading
// screen keep their full height.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace monkey {

// The lines with every touch's y multiplied by `factor` (the squeezed screen's vertical scale).
inline std::string squeezedLines(const std::string& lines, float factor) {
    if (factor == 1.0f) return lines;
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        const bool touch = kind == "tap" || kind == "down" || kind == "move" || kind == "up" || kind == "drag" ||
                           kind == "path";
        if (!touch) {
            out += line + "\n";
            continue;
        }
        std::vector<std::string> numbers;
        for (std::string w; words >> w;) numbers.push_back(w);
        // Points come as x y pairs; a drag's fifth number, its count of moves, is no y.
        for (size_t i = 1; i < numbers.size(); i += 2) {
            char y[32];
            std::snprintf(y, sizeof y, "%.2f", std::strtod(numbers[i].c_str(), nullptr) * double(factor));
            numbers[i] = y;
        }
        out += kind;
        for (const std::string& n : numbers) out += " " + n;
        out += "\n";
    }
    return out;
}

class Entry {
public:
    // Lines played on screens that keep their full height.
    Entry& fullHeight(const std::string& lines) {
        pieces_.push_back({lines, false});
        return *this;
    }
    // Lines played on a screen that makes room for the banner.
    Entry& squeezed(const std::string& lines) {
        pieces_.push_back({lines, true});
        return *this;
    }
    Entry& then(const Entry& more) {
        pieces_.insert(pieces_.end(), more.pieces_.begin(), more.pieces_.end());
        return *this;
    }
    // The script for a window whose squeezed screens stand at `factor` of their height.
    std::string script(float factor = 1.0f) const {
        std::string s;
        for (const Piece& p : pieces_) s += p.squeezed ? squeezedLines(p.lines, factor) : p.lines;
        return s;
    }

private:
    struct Piece {
        std::string lines;
        bool squeezed;
    };
    std::vector<Piece> pieces_;
};

}  // namespace monkey
