/*
 * Checks the notice shown over the game after a picture is saved, by drawing it on a plain grey
 * frame and reading the pixels back. Each test starts the notice with show(), steps it a number of
 * frames and looks for two marks: a lighter corner for the flash, and a middle that differs from
 * the corner for the label.
 */
#include "app/desktop/saved_notice.h"

#include <gtest/gtest.h>

#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace {

constexpr int kW = 768, kH = 1024;

// What the notice leaves on a grey frame: whether its corner is lighter (the flash) and how many
// pixels of the middle differ from the corner (the label).
struct NoticeMarks {
    bool flash = false;
    int labelPixels = 0;
};

// Steps the notice on from wherever it stands, so repeated calls on one notice add up. The label
// is counted against the corner, not against the known grey, so a flash that lightens both alike
// is not taken for label pixels.
NoticeMarks drawnAfter(SavedNotice& notice, int frames) {
    for (int i = 0; i < frames; ++i) notice.advance();
    auto* texture = new eng::Texture(kW, kH);
    eng::RenderTarget frame(texture);
    texture->release();
    eng::Renderer::instance().clear(frame, {0.25f, 0.25f, 0.25f, 1});
    notice.drawOver(frame);
    const uint8_t* px = texture->pixels();
    const auto at = [&](int x, int y) { return px + (size_t(y) * kW + x) * 4; };
    NoticeMarks marks;
    // The grey of 0.25 is stored as about 64 of 255, so only a lightened corner is above that.
    marks.flash = at(4, 4)[0] > 64;
    for (int y = kH / 2 - 60; y < kH / 2 + 60; ++y)
        for (int x = kW / 2 - 200; x < kW / 2 + 200; ++x)
            if (at(x, y)[0] != at(4, 4)[0] || at(x, y)[1] != at(4, 4)[1]) ++marks.labelPixels;
    return marks;
}

class SavedNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame and design size are equal, so one design unit is one pixel and the sampled
        // positions hold.
        eng::Director::instance().setFrameSize({kW, kH});
        eng::Director::instance().setDesignResolutionSize(kW, kH, eng::ResolutionPolicy::ExactFit);
    }
    void TearDown() override { eng::Director::reset(); }
};

}  // namespace

TEST_F(SavedNoticeTest, FlashesThenTheLabelFadesAndAfterASecondNothingIsLeft) {
    struct Case {
        int frames;  // since the picture was saved
        bool flash;
        bool label;
    };
    const Case cases[] = {{0, true, true}, {10, true, true}, {24, false, true}, {50, false, true},
                          {SavedNotice::kFrames, false, false}};
    // A new notice for each case keeps its frame count starting from zero.
    for (const Case& c : cases) {
        SavedNotice notice;
        notice.show();
        const NoticeMarks marks = drawnAfter(notice, c.frames);
        EXPECT_EQ(marks.flash, c.flash) << c.frames << " frames on";
        EXPECT_EQ(marks.labelPixels > 500, c.label) << c.frames << " frames on: " << marks.labelPixels << " label pixels";
        EXPECT_EQ(notice.visible(), c.label) << c.frames << " frames on";
    }
}

TEST_F(SavedNoticeTest, DrawsNothingBeforeAPictureAndStartsAgainOnTheNext) {
    SavedNotice notice;
    const NoticeMarks before = drawnAfter(notice, 0);
    EXPECT_FALSE(before.flash);
    EXPECT_EQ(before.labelPixels, 0);
    notice.show();
    // Run only to pass the flash, which is over by frame 24; the next show() must bring it back.
    drawnAfter(notice, 40);
    notice.show();
    EXPECT_TRUE(drawnAfter(notice, 0).flash);
}
