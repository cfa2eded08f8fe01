// A move to a point far off the window with a tool in the finger (no finger makes one, but a script
// or a recording may hold any number): every stroke stage answers it at once and plays on.
#include <gtest/gtest.h>

#include <string>

#include "tests/stages/support/makeup_scripts.h"
#include "tests/stages/support/mehndi_scripts.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

struct WildCase {
    const char* name;
    std::string (*toTool)();  // from launch to the stage, its tool ready to take
    eng::Vec2 (*tool)();      // where the finger takes it
    const char* far;          // the wild point
};

void PrintTo(const WildCase& c, std::ostream* os) { *os << c.name << " to " << c.far; }

std::string armedBlush() {
    using namespace makeupScripts;
    Place at;
    return toMakeup() + openCategory(kBlush, at) + pick(kBlush, 3);
}

const WildCase kCases[] = {
    {"HandCone", mehndiScripts::toHand, [] { return mehndiScripts::kLeftSlot; }, "768 3.4e38"},
    {"HandCone", mehndiScripts::toHand, [] { return mehndiScripts::kLeftSlot; }, "-1e8 -1e8"},
    {"SpaSoap", spaScripts::toSpa, [] { return spaScripts::kSoap; }, "768 3.4e38"},
    {"MakeupBlushBrush", armedBlush,
     [] { return makeupScripts::toolButton(makeupLayout::kPaintingTools[0].button); }, "1e30 500"},
};

class WildMove : public ::testing::TestWithParam<WildCase> {};

TEST_P(WildMove, IsAnsweredAtOnceAndThePlayGoesOn) {
    const WildCase& c = GetParam();
    const std::string s = c.toTool() + "down" + makeupScripts::point(c.tool()) + "\nmove " + c.far + "\nup " + c.far +
                          "\nwait 1\nkey back\nwait 1\n";
    // Stamped all the way out, the move would not end: the run would hang until the test times out.
    const SimResult r = runSim(s);
    ASSERT_EQ(r.exitCode, 0) << r.errors;
    // The exit pop-up still opens on the back key afterwards: the stage took the move and went on.
    EXPECT_TRUE(r.find("ad showRectangleBanner 1")) << "the stage stopped answering";
}

INSTANTIATE_TEST_SUITE_P(Stages, WildMove, ::testing::ValuesIn(kCases), [](const auto& p) {
    return std::string(p.param.name) + "_" + std::to_string(p.index);
});

}  // namespace
