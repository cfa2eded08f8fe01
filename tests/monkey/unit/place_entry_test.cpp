// An entry's lines on the screens that make room for a banner have their touches' y squeezed by the
// screen's vertical scale; everything else is left as written.
#include <gtest/gtest.h>

#include <string>

#include "tests/monkey/place_entry.h"

using namespace monkey;

namespace {

struct SqueezeCase {
    const char* name;
    std::string lines;
    float factor;
    std::string expected;
};

void PrintTo(const SqueezeCase& c, std::ostream* os) { *os << c.name; }

class SqueezedLines : public ::testing::TestWithParam<SqueezeCase> {};

}  // namespace

TEST_P(SqueezedLines, ScaleEveryTouchsYOnly) {
    EXPECT_EQ(squeezedLines(GetParam().lines, GetParam().factor), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SqueezedLines,
    ::testing::Values(SqueezeCase{"Tap", "tap 64 977\n", 0.5f, "tap 64 488.50\n"},
                      SqueezeCase{"TouchPhases", "down 1 10\nmove 2 20\nup 3 30\n", 0.5f,
                                  "down 1 5.00\nmove 2 10.00\nup 3 15.00\n"},
                      // A drag's count of moves is no coordinate.
                      SqueezeCase{"DragKeepsItsMoves", "drag 10 100 20 200 7\n", 0.5f, "drag 10 50.00 20 100.00 7\n"},
                      SqueezeCase{"Path", "path 0 10 1 20 2 30\n", 0.5f, "path 0 5.00 1 10.00 2 15.00\n"},
                      SqueezeCase{"LinesWithoutPoints", "wait 1.5\nkey back\n# a note\nshot a.png\n", 0.5f,
                                  "wait 1.5\nkey back\n# a note\nshot a.png\n"},
                      SqueezeCase{"NoBanner", "tap 64 977\n", 1.0f, "tap 64 977\n"}),
    [](const auto& c) { return std::string(c.param.name); });

// Only the pieces played on squeezed screens change.
TEST(Entry, SqueezesOnlyItsSqueezedPieces) {
    const Entry entry = Entry().squeezed("tap 367 100\n").fullHeight("tap 147 600\n").squeezed("tap 64 1000\n");
    EXPECT_EQ(entry.script(0.75f), "tap 367 75.00\ntap 147 600\ntap 64 750.00\n");
    EXPECT_EQ(entry.script(), "tap 367 100\ntap 147 600\ntap 64 1000\n");
}
