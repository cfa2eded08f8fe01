// Decoding pictures ahead of need: how much a slice decodes against its budget (on a clock of the
// test's own, which moves a fixed step each time it is read), in what order, and what is dropped
// when the next screen changes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/render/picture_preloader.h"
#include "engine/render/png_reader.h"
#include "engine/render/png_writer.h"
#include "engine/services/whole_file.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;

namespace {

class Preloader : public ::testing::Test {
protected:
    // Pictures p0.png, p1.png, ... of growing widths, so that each has its own size in bytes.
    std::vector<PicturePreloader::Job> pictures(int n) {
        std::vector<PicturePreloader::Job> jobs;
        for (int i = 0; i < n; ++i) {
            const std::string name = "p" + std::to_string(i) + ".png";
            const std::string path = (folder_.path() / name).string();
            EXPECT_TRUE(writePng(*solidTexture(i + 1, 2, kGreen), path));
            jobs.push_back({name, path});
        }
        return jobs;
    }
    static size_t bytesOf(int i) { return size_t(i + 1) * 2 * 4; }
    // A clock that moves `step` milliseconds each time it is read.
    PicturePreloader::Clock stepping(double step) {
        return [this, step] { return step * double(reads_++); };
    }

    TempFolder folder_;
    long reads_ = 0;
};

}  // namespace

TEST_F(Preloader, ASliceStartsNoPictureOnceItsBudgetHasPassed) {
    struct Case {
        double stepMs, budgetMs;
        int decoded;  // of five queued
    };
    const Case cases[] = {
        {1, 0, 0},      // no budget, no picture
        {1, 3, 2},      // read at 0 to start, then at 1 and 2 before a picture each; 3 is too late
        {2.5, 5, 1},    // 2.5 leaves room for one; 5 has used it all
        {6, 5, 0},      // the budget had passed before the first picture
        {1, 100, 5},    // the queue runs out first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.stepMs) + " budget " + std::to_string(c.budgetMs));
        reads_ = 0;
        PicturePreloader preloader(stepping(c.stepMs));
        preloader.preloadNext(pictures(5));
        EXPECT_EQ(preloader.decodeSlice(c.budgetMs), c.decoded);
        EXPECT_EQ(preloader.queuedCount(), size_t(5 - c.decoded));
        // The first ones, in order.
        size_t held = 0;
        for (int i = 0; i < c.decoded; ++i) held += bytesOf(i);
        EXPECT_EQ(preloader.heldBytes(), held);
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(preloader.holds("p" + std::to_string(i) + ".png")) << i;
    }
}

TEST_F(Preloader, TheNextScreensPicturesReplaceTheLastOnesAndComeOutAsDecoded) {
    // Each slice of 1.5 ms on a clock of 1 ms a read decodes one picture.
    PicturePreloader preloader(stepping(1));
    const std::vector<PicturePreloader::Job> p = pictures(4);
    preloader.preloadNext({p[0], p[1]});
    EXPECT_EQ(preloader.decodeSlice(1.5), 1);
    EXPECT_EQ(preloader.decodeSlice(1.5), 1);
    EXPECT_EQ(preloader.heldBytes(), bytesOf(0) + bytesOf(1));

    // p0 is no longer wanted and goes; p1 stays decoded; p3 and p2 come in the order asked.
    preloader.preloadNext({p[3], p[1], p[2]});
    EXPECT_FALSE(preloader.holds("p0.png"));
    EXPECT_EQ(preloader.heldBytes(), bytesOf(1));
    EXPECT_EQ(preloader.queuedCount(), 2u);
    EXPECT_EQ(preloader.decodeSlice(1.5), 1);
    EXPECT_EQ(preloader.heldBytes(), bytesOf(1) + bytesOf(3));
    EXPECT_EQ(preloader.decodeSlice(1.5), 1);
    EXPECT_TRUE(preloader.idle());

    for (int i : {1, 2, 3}) {
        const auto taken = preloader.take(p[i].name);
        ASSERT_TRUE(taken) << i;
        ASSERT_TRUE(taken->texture) << i;
        EXPECT_EQ(taken->texture->width(), i + 1);
        EXPECT_EQ(taken->path, p[i].path);
        EXPECT_FALSE(preloader.holds(p[i].name)) << "taken once only";
    }
    EXPECT_EQ(preloader.heldBytes(), 0u);
    EXPECT_FALSE(preloader.take("p0.png"));
}

TEST_F(Preloader, APictureStillQueuedIsTakenOffTheQueueAndOneThatCannotBeReadComesOutNull) {
    PicturePreloader preloader(stepping(0));
    std::vector<PicturePreloader::Job> p = pictures(2);
    p.push_back({"gone.png", (folder_.path() / "gone.png").string()});
    preloader.preloadNext(p);
    EXPECT_FALSE(preloader.take("p1.png")) << "not decoded yet: the asker decodes it itself";
    EXPECT_EQ(preloader.queuedCount(), 2u);
    EXPECT_EQ(preloader.decodeSlice(1), 2);
    const auto gone = preloader.take("gone.png");
    ASSERT_TRUE(gone);
    EXPECT_FALSE(gone->texture);
    EXPECT_TRUE(preloader.idle());
}

TEST_F(Preloader, WhatTheBackgroundWaitsForIsNotDroppedWithTheLastScreensPictures) {
    PicturePreloader preloader;
    const std::vector<PicturePreloader::Job> p = pictures(3);
    preloader.preloadNext({p[0], p[1]});
    preloader.preloadInBackground({p[1], p[2]});
    preloader.preloadNext({});
    // p0 was only the last screen's; p1 and p2 the background's too.
    EXPECT_FALSE(preloader.holds("p0.png"));
    EXPECT_TRUE(preloader.holds("p1.png"));
    EXPECT_TRUE(preloader.holds("p2.png"));
    while (!preloader.idle()) preloader.decodeSlice(1e9);
    EXPECT_EQ(preloader.heldBytes(), bytesOf(1) + bytesOf(2));
}

// A tall picture goes a band of rows at a time: the slice whose budget runs out stops between bands,
// the next goes on with it, and one taken before it is done is finished then; either way it comes out
// as decoded whole.
TEST_F(Preloader, ASliceStopsBetweenBandsOfATallPictureAndTheNextGoesOnWithIt) {
    const std::string path = (folder_.path() / "tall.png").string();
    const Ptr<Texture> tall = makeTexture(64, 1024, [](int x, int y) {
        return Color4B{uint8_t(x * 4), uint8_t(y), uint8_t(x ^ y), uint8_t(128 + (x + y) % 128)};
    });
    ASSERT_TRUE(writePng(*tall, path));
    std::string error;
    const Ptr<Texture> whole = decodePng(*readWholeFile(path), error);
    ASSERT_TRUE(whole);
    auto sameAsWhole = [&](const PicturePreloader::Decoded& d) {
        ASSERT_TRUE(d.texture);
        EXPECT_EQ(d.path, path);
        EXPECT_EQ(std::memcmp(d.texture->pixels(), whole->pixels(), size_t(64) * 1024 * 4), 0);
    };
    for (const bool takenEarly : {false, true}) {
        SCOPED_TRACE(takenEarly ? "taken early" : "decoded by slices");
        reads_ = 0;
        PicturePreloader preloader(stepping(1));
        preloader.preloadNext({{"tall.png", path}});
        // Read at 0 to start, at 1 before the picture, after its first band at 2: the budget of 2.5
        // leaves room for a second band, and the read after it, at 3, ends the slice.
        EXPECT_EQ(preloader.decodeSlice(2.5), 0);
        EXPECT_TRUE(preloader.holds("tall.png"));
        EXPECT_FALSE(preloader.idle());
        EXPECT_EQ(preloader.queuedCount(), 0u);
        if (takenEarly) {
            const auto taken = preloader.take("tall.png");
            ASSERT_TRUE(taken);
            sameAsWhole(*taken);
            EXPECT_TRUE(preloader.idle());
            continue;
        }
        EXPECT_EQ(preloader.decodeSlice(2.5), 1);
        EXPECT_TRUE(preloader.idle());
        const auto taken = preloader.take("tall.png");
        ASSERT_TRUE(taken);
        sameAsWhole(*taken);
    }
}
