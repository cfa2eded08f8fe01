// The panel hint hand, followed frame by frame in process: for each hint step it travels from the
// next tool's thumbnail (its panel position taken as a stage point, so 43 below the thumbnail) to
// the spot on the face where that tool goes, rests there 0.2 s, and starts over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/routing.h"
#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"
#include "tests/stages/support/spa_face_scripts.h"
#include "tests/stages/support/spa_in_process.h"

namespace {

using namespace spaScripts;
using namespace spaFaceScripts;

const eng::Vec2 kFaceSpot = spaLayout::kFaceHintEnd;
const eng::Vec2 kPimpleZero = spaLayout::kPimples[0];

class SpaPanelHintHand;

struct HandCase {
    const char* name;
    std::function<void(SpaPanelHintHand&)> setUp;
    int hintStep;
    eng::Vec2 from;  // thumbnail position in the panel's space
    // Where the hand rests; for the pimple step, the pimple, which the fingertip (the picture's
    // top-left corner) rests on. Nothing when no hand may show.
    std::optional<eng::Vec2> to;
    bool toPimple = false;
};

void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }

class SpaPanelHintHand : public ::testing::TestWithParam<HandCase>, public SpaInProcess {
public:
    void SetUp() override { openSpa(); }
    void TearDown() override { closeSpa(); }
    using SpaInProcess::carryTo;
    using SpaInProcess::strokeFrom;
    using SpaInProcess::toPage;
    using SpaInProcess::wait;

    // With no tool in the finger only the panel hint hand can show.
    const eng::Sprite* visibleHand() const {
        for (eng::Node* child : spa_->getChildren())
            if (auto* sprite = dynamic_cast<eng::Sprite*>(child);
                sprite && sprite->getFileName() == "Inidication_hand.png" && sprite->isVisible())
                return sprite;
        return nullptr;
    }
};

float distance(eng::Vec2 a, eng::Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Distance of p from the segment a-b.
float offSegment(eng::Vec2 p, eng::Vec2 a, eng::Vec2 b) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.f, 1.f);
    return distance(p, {a.x + t * dx, a.y + t * dy});
}

}  // namespace

TEST_P(SpaPanelHintHand, TravelsFromTheThumbnailToTheFace) {
    const HandCase& c = GetParam();
    c.setUp(*this);
    ASSERT_EQ(spa_->hintStep(), c.hintStep);
    ASSERT_EQ(spa_->selectedTool(), Spa::kNoTool);

    // Two whole trips and more, one sample a frame.
    std::vector<std::optional<eng::Vec2>> samples;
    eng::Size handSize;
    for (int frame = 0; frame < 220; ++frame) {
        runner_.runFrames(1);
        const eng::Sprite* hand = visibleHand();
        if (hand) handSize = hand->getContentSize();
        samples.push_back(hand ? std::optional(hand->getPosition()) : std::nullopt);
    }
    if (!c.to) {
        for (const auto& s : samples) EXPECT_FALSE(s) << "a hand shows at " << s->x << ", " << s->y;
        return;
    }

    const eng::Vec2 to =
        c.toPimple ? eng::Vec2{c.to->x + handSize.width / 2, c.to->y - handSize.height / 2} : *c.to;
    const double seconds = c.toPimple ? 0.3 * distance(c.from, *c.to) / 100 : 1.1;
    const float step = distance(c.from, to) / float(seconds * 60);

    // A trip starts where the hand jumps back from its rest to the thumbnail.
    std::optional<size_t> start;
    for (size_t i = 1; i < samples.size() && !start; ++i)
        if (samples[i] && samples[i - 1] && distance(*samples[i - 1], to) < 0.01f && distance(*samples[i], to) >= 0.01f)
            start = i;
    ASSERT_TRUE(start) << "no trip starts";
    ASSERT_LT(distance(*samples[*start], c.from), step + 0.5f)
        << "starts at " << samples[*start]->x << ", " << samples[*start]->y;

    std::optional<size_t> arrival;
    for (size_t i = *start; i < samples.size() && !arrival; ++i) {
        ASSERT_TRUE(samples[i]) << "hidden on the way";
        EXPECT_LT(offSegment(*samples[i], c.from, to), 0.5f) << "off the path at frame " << i - *start;
        if (distance(*samples[i], to) < 0.01f) arrival = i;
    }
    ASSERT_TRUE(arrival) << "never arrives";
    EXPECT_NEAR(double(*arrival - *start), seconds * 60, 1.5);
    // It rests 0.2 s on the face, then starts over from the thumbnail.
    size_t rest = *arrival;
    while (rest + 1 < samples.size() && samples[rest + 1] && distance(*samples[rest + 1], to) < 0.01f) ++rest;
    EXPECT_NEAR(double(rest - *arrival + 1), 12, 1.5);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SpaPanelHintHand,
    ::testing::Values(
        HandCase{"Soap", [](SpaPanelHintHand&) {}, 1, spaLayout::kSoapThumbAt, kFaceSpot},
        HandCase{"FirstMask", [](SpaPanelHintHand& stage) { stage.toPage(2); }, 4, spaLayout::kMaskBowlThumbAt, kFaceSpot},
        HandCase{"ThirdMask", [](SpaPanelHintHand& stage) { stage.toPage(4); }, 10, spaLayout::kMaskBowlThumbAt, kFaceSpot},
        HandCase{"EyePads", [](SpaPanelHintHand& stage) { stage.toPage(5); }, 13, spaLayout::kEyePadPlateThumbAt,
                 eng::Vec2{spaLayout::kFreeLeftEyePadHintX, spaLayout::kEyeHintY}},
        HandCase{"Tweezers",
                 [](SpaPanelHintHand& stage) {
                     stage.toPage(5);
                     stage.carryTo(kLeftEyePad, kLeftMark);
                     stage.carryTo(kRightEyePad, kRightMark);
                 },
                 14, spaLayout::kTweezersThumbAt, eng::Vec2(spaLayout::kTweezersHintEnd)},
        HandCase{"PimpleTool",
                 [](SpaPanelHintHand& stage) {
                     stage.toPage(5);
                     stage.carryTo(kLeftEyePad, kLeftMark);
                     stage.carryTo(kRightEyePad, kRightMark);
                     stage.strokeFrom(kTweezers, tweezersAlongBrows());
                 },
                 15, spaLayout::kPimpleToolThumbAt, kPimpleZero, true},
        // Plucked first, the pads send the hints to the pimples; squeezed without the tweezers'
        // phase, the pimples leave the step there with nothing left to point at.
        HandCase{"NoPimpleLeft",
                 [](SpaPanelHintHand& stage) {
                     stage.toPage(5);
                     stage.strokeFrom(kTweezers, tweezersAlongBrows());
                     stage.carryTo(kRightEyePad, kRightMark);
                     stage.carryTo(kLeftEyePad, kLeftMark);
                     stage.strokeFrom(kPimpleTool, pimpleToolOverPimples());
                 },
                 15, {}, std::nullopt},
        HandCase{"Slices", [](SpaPanelHintHand& stage) { stage.toPage(6); }, 16, spaLayout::kCucumberPlateThumbAt,
                 eng::Vec2{spaLayout::kFreeLeftEyeSliceHintX, spaLayout::kEyeHintY}},
        HandCase{"SecondSliceAfterTheLeftEye",
                 [](SpaPanelHintHand& stage) {
                     stage.toPage(6);
                     stage.carryTo(kCucumber1, kLeftEye);
                 },
                 16, spaLayout::kCucumberPlateThumbAt, eng::Vec2{spaLayout::kFreeRightEyeHintX, spaLayout::kEyeHintY}},
        HandCase{"Steamer",
                 [](SpaPanelHintHand& stage) {
                     stage.toPage(6);
                     stage.carryTo(kCucumber1, kLeftEye);
                     stage.carryTo(kCucumber2, kRightEye);
                 },
                 17, {spaLayout::kPageSixSteamerX, float(spaLayout::kSteamerThumbAt.y)}, kFaceSpot}),
    [](const auto& c) { return std::string(c.param.name); });
