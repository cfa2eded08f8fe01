// The more-apps, channel and pop-up "More" buttons hidden, as the desktop game and the web page run:
// a tap where one stands does what a tap on empty ground does, and the frame differs from the shown
// one only inside the buttons' boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/render/png_reader.h"
#include "tests/screens/support/screen_scripts.h"

using namespace screenScripts;
namespace fs = std::filesystem;

namespace {

constexpr const char* kHide = "--hide-outbound-buttons";

// A box in design units (origin bottom left).
struct Box {
    float left, bottom, right, top;
    bool holds(float x, float y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

struct OutboundCase {
    const char* name;
    std::string toPlace;       // from launch to the screen under test
    std::string onButtons;     // taps on its outbound buttons
    std::string onNothing;     // as many taps on empty ground
    std::vector<Box> buttons;  // where the buttons draw
};

void PrintTo(const OutboundCase& c, std::ostream* os) { *os << c.name; }

eng::Ptr<eng::Texture> readShot(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string error;
    return eng::decodePng(bytes.str(), error);
}

std::vector<std::string> texts(const SimResult& r) {
    std::vector<std::string> out;
    for (const LogLine& line : r.lines) out.push_back(std::to_string(line.time) + " " + line.text());
    return out;
}

class OutboundButtons : public ::testing::TestWithParam<OutboundCase> {};

}  // namespace

TEST_P(OutboundButtons, HiddenTheyTakeNoTouchAndNothingElseMoves) {
    const OutboundCase& c = GetParam();
    const fs::path dir = fs::temp_directory_path() / ("bride-outbound-" + std::to_string(getpid()) + "-" + c.name);
    const std::string tail = "wait 0.3\nshot place.png\n";
    const SimResult shown = runSim(c.toPlace + c.onNothing + tail, {"--shots", (dir / "shown").string()});
    const SimResult hidden = runSim(c.toPlace + c.onButtons + tail, {"--shots", (dir / "hidden").string(), kHide});
    const SimResult pressed = runSim(c.toPlace + c.onButtons + tail);
    ASSERT_EQ(shown.exitCode, 0) << shown.errors;
    ASSERT_EQ(hidden.exitCode, 0) << hidden.errors;
    ASSERT_EQ(pressed.exitCode, 0) << pressed.errors;

    // Shown, the buttons answer; hidden, the same taps are taps on nothing: the whole log, times and
    // random draws included, is the one of taps on empty ground with the buttons shown.
    EXPECT_NE(texts(pressed), texts(shown));
    EXPECT_EQ(texts(hidden), texts(shown));

    const auto a = readShot(dir / "shown" / "place.png");
    const auto b = readShot(dir / "hidden" / "place.png");
    ASSERT_TRUE(a && b);
    ASSERT_EQ(a->width(), b->width());
    ASSERT_EQ(a->height(), b->height());
    size_t differing = 0, outside = 0;
    Box strays{1e9f, 1e9f, -1e9f, -1e9f};  // around the pixels changed outside the boxes
    for (int y = 0; y < a->height(); ++y)
        for (int x = 0; x < a->width(); ++x) {
            const size_t i = (size_t(y) * a->width() + x) * 4;
            if (std::equal(a->pixels() + i, a->pixels() + i + 4, b->pixels() + i)) continue;
            ++differing;
            const float dx = x + 0.5f, dy = float(a->height() - y) - 0.5f;
            if (std::none_of(c.buttons.begin(), c.buttons.end(), [&](const Box& box) { return box.holds(dx, dy); }))
            {
                ++outside;
                strays = {std::min(strays.left, dx), std::min(strays.bottom, dy), std::max(strays.right, dx),
                          std::max(strays.top, dy)};
            }
        }
    EXPECT_GT(differing, 0u) << "the buttons do not show by default";
    EXPECT_EQ(outside, 0u) << "pixels changed away from the buttons, within x " << strays.left << " to " << strays.right
                           << ", y " << strays.bottom << " to " << strays.top;
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, OutboundButtons,
    ::testing::Values(
        OutboundCase{"FirstLoading", "wait 8.8\n", "tap 641.62 118.6\n", "tap 384 600\n", {{520, 40, 768, 200}}},
        OutboundCase{"Title", scriptToTitle(), "tap 653.69 84.39\ntap 690 990\n", "tap 450 420\ntap 450 420\n",
                     {{560, 0, 768, 180}, {600, 880, 768, 1024}}},
        OutboundCase{"Level", toLevelScreen(), "tap 664.18 816.01\ntap 690 990\n", "tap 384 960\ntap 384 960\n",
                     {{580, 730, 768, 900}, {600, 880, 768, 1024}}},
        OutboundCase{"StageLoading", toStage(1) + "tap 680 90\nwait 0.2\n", "tap 96 820\ntap 74 75\n",
                     "tap 400 500\ntap 400 500\n", {{0, 730, 200, 910}, {0, 0, 160, 160}}},
        OutboundCase{"ExitPopUp", toStage(1) + "key back\nwait 0.2\n", kMoreGames, "tap 383 300\n",
                     {{265, 10, 510, 145}}}),
    [](const auto& c) { return std::string(c.param.name); });
