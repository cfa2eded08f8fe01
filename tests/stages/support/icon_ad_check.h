#pragma once
// The check every stage's icon-ad test makes: while the stage builds (between its analytics screen
// line and its scene line) the icon ad is settled exactly once, with the rectangle expected.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/support/sim_harness.h"

// One case of a stage's icon-ad table: the simulator's flags and the rectangle the host then gets.
struct IconAdCase {
    const char* name;
    std::vector<std::string> flags;
    // The host's icon rectangle: top, left, height and width in window pixels.
    const char* expected;
};

inline void PrintTo(const IconAdCase& c, std::ostream* os) { *os << c.name; }

inline void expectIconAdSettledOnce(const SimResult& r, const std::string& screen, const std::string& scene,
                                    const std::string& expected) {
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    const auto built = r.find("analytics screen " + screen);
    ASSERT_TRUE(built);
    const auto shown = r.find("scene " + scene, *built);
    ASSERT_TRUE(shown);
    const auto icon = r.findPrefix("ad showIconAd", *built);
    ASSERT_TRUE(icon);
    EXPECT_LT(*icon, *shown);
    EXPECT_EQ(r.lines[*icon].text(), expected);
    EXPECT_FALSE(r.findPrefix("ad showIconAd", *icon + 1)) << "settled more than once";
}
