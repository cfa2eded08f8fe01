#pragma once
// Reading the spa's part of the simulator's event log.
#include <string>
#include <vector>

#include "tests/app/support/sim_harness.h"

namespace spaLog {

inline constexpr const char* kSparkle = "sfx play object_tap_sparkle.mp3";

// Indices of the lines starting with `prefix`, from the spa's first frame on.
inline std::vector<size_t> linesOf(const SimResult& r, const std::string& prefix) {
    std::vector<size_t> out;
    const auto spa = r.find("scene Spa");
    if (!spa) return out;
    for (size_t i = *spa; i < r.lines.size(); ++i)
        if (r.lines[i].text().starts_with(prefix)) out.push_back(i);
    return out;
}

inline size_t countOf(const SimResult& r, const std::string& prefix) { return linesOf(r, prefix).size(); }

// The id of the effect a "sfx play NAME id=N ..." line started, or -1.
inline int effectId(const LogLine& line) {
    const auto at = line.words.find("id=");
    return at == std::string::npos ? -1 : std::stoi(line.words.substr(at + 3));
}

}  // namespace spaLog
