// The spa counts a soap or mask stroke as done when the rub probe, a copy of
// "Spa_pimpal1.png" at scale 1.1 that follows the finger, has touched 40 of the
// 45 rub points (boxes of the same picture at scale 1) within one stroke, one
// new point per touch move at most. The picture's size therefore decides
// whether a child's natural rubbing finishes the step. These cases replay
// gestures move by move against the built picture.
#include "tests/tools/asset_files.h"

#include "stages/spa/spa_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace assetTest;

namespace {

using Point = spaLayout::Place;
using spaLayout::kRubPoints;

constexpr double kProbeScale = 1.1;

// Rub points counted by one stroke along `path`, cut into touch moves of
// about `step` units; the probe sits at the end of each move.
int pointsCounted(const std::vector<Point>& path, double step, double w, double h) {
    std::vector<bool> touched(45, false);
    int count = 0;
    auto probeAt = [&](Point p) {
        for (int i = 0; i < 45; ++i) {
            if (touched[i]) continue;
            const bool hit = std::abs(kRubPoints[i].x - p.x) < (w * kProbeScale + w) / 2 &&
                             std::abs(kRubPoints[i].y - p.y) < (h * kProbeScale + h) / 2;
            if (hit) {
                touched[i] = true;
                ++count;
                return;  // at most one point per move
            }
        }
    };
    probeAt(path.front());
    for (size_t s = 1; s < path.size(); ++s) {
        const Point a = path[s - 1], b = path[s];
        const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / step)));
        for (int k = 1; k <= moves; ++k) probeAt({a.x + (b.x - a.x) * k / moves, a.y + (b.y - a.y) * k / moves});
    }
    return count;
}

// Horizontal passes across the face from the forehead down to `lowest`.
std::vector<Point> zigzag(int passes, double lowest = 395) {
    std::vector<Point> path;
    for (int i = 0; i < passes; ++i) {
        const double y = 790 + (lowest - 790) * i / (passes - 1);
        const bool rightwards = i % 2 == 0;
        path.push_back({rightwards ? 250.0 : 515.0, y});
        path.push_back({rightwards ? 515.0 : 250.0, y});
    }
    return path;
}

// Small back-and-forth rubbing in one spot.
std::vector<Point> dab(Point at, double reach, int strokes) {
    std::vector<Point> path{at};
    for (int i = 0; i < strokes; ++i)
        path.push_back({at.x + ((i % 2) ? -reach : reach), at.y + ((i % 3) - 1) * reach * 0.6});
    return path;
}

struct Gesture {
    const char* what;
    std::vector<Point> path;
    double step;  // units per touch move: about 20 at a calm pace, 35 when hurried
    int atLeast, below;
};

class RubProbe : public ::testing::Test {
protected:
    void SetUp() override {
        std::string bytes;
        ASSERT_TRUE(readFile(assetDir() + "/Spa_pimpal1.png", bytes)) << "Spa_pimpal1.png not built";
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(pngSize(bytes, w, h));
        w_ = w;
        h_ = h;
    }
    double w_ = 0, h_ = 0;
};

}  // namespace

TEST_F(RubProbe, NaturalZigzagFinishesAndCarelessRubbingDoesNot) {
    const Gesture cases[] = {
        {"seven calm passes", zigzag(7), 20, 42, 46},
        {"seven hurried passes", zigzag(7), 35, 40, 46},
        {"six calm passes", zigzag(6), 20, 40, 46},
        {"a dab on the nose", dab({390, 600}, 20, 40), 4, 0, 10},
        // The cheeks hold the most points; a dab there still stays far from the goal.
        {"a dab on a cheek", dab({300, 520}, 25, 40), 4, 0, 16},
        {"rubbing the upper face only", zigzag(4, 640), 20, 0, 40},
        {"one swipe across the middle", {{250, 600}, {515, 600}}, 20, 0, 40},
    };
    for (const Gesture& g : cases) {
        const int n = pointsCounted(g.path, g.step, w_, h_);
        EXPECT_GE(n, g.atLeast) << g.what << " with a " << w_ << " x " << h_ << " probe";
        EXPECT_LT(n, g.below) << g.what << " with a " << w_ << " x " << h_ << " probe";
    }
}
