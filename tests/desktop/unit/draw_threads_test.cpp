// The window's drawing threads follow the frames' drawing times: one while frames are quick on it,
// the machine's count while they are slow, back to one once quick again; a lone slow frame (a scene
// opening) among quick ones moves nothing.
#include "app/desktop/draw_threads.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Stretches {
    const char* name;
    int most;
    // Each stretch: this many frames drawn in these seconds each.
    std::vector<std::pair<int, double>> frames;
    int threads;  // after them
    int changes;  // how many times the count changed
};

TEST(DrawThreads, FollowTheFramesDrawingTimes) {
    constexpr int n = DrawThreads::kFrames;
    const double quick = 0.0008, middling = 0.002, slow = 0.006, stall = 0.05;
    const std::vector<Stretches> runs = {
        {"quick frames", 4, {{10 * n, quick}}, 1, 0},
        {"middling frames stay on one", 4, {{10 * n, middling}}, 1, 0},
        {"slow frames", 4, {{n, slow}}, 4, 1},
        {"slow frames on a one-core machine", 1, {{10 * n, slow}}, 1, 0},
        {"a lone stall among quick frames", 4, {{n - 1, quick}, {1, stall}, {10 * n, quick}}, 1, 0},
        {"slow, then middling on four", 4, {{n, slow}, {10 * n, middling}}, 4, 1},
        {"slow, then quick", 4, {{n, slow}, {n, quick}}, 1, 2},
        {"slow, quick, slow again", 4, {{n, slow}, {n, quick}, {n, slow}}, 4, 3},
    };
    for (const Stretches& run : runs) {
        SCOPED_TRACE(run.name);
        DrawThreads threads(run.most);
        EXPECT_EQ(threads.threads(), 1) << "the first frames";
        int changes = 0;
        for (const auto& [count, seconds] : run.frames)
            for (int i = 0; i < count; ++i) changes += threads.drawn(seconds);
        EXPECT_EQ(threads.threads(), run.threads);
        EXPECT_EQ(changes, run.changes);
    }
}

}  // namespace
