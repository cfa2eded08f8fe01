// The stage bride's idle life: its schedule on a fake clock (blink gaps and lengths, the reaction,
// holding, the seed), the random sources it may and may not touch, and what it does to the layers.
#include "stages/kit/bride_life.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/services/random.h"
#include "tests/stages/kit/kit_fixture.h"

using stageKit::BrideLife;
using stageKit::BrideLifeSchedule;
using S = BrideLifeSchedule;

namespace {

// The tests reseed before they build a schedule on this stream, because whatever an earlier
// schedule drew has moved the stream on.
eng::Random& lifeStream() { return eng::Random::stream(eng::RandomStream::BrideLife); }

// The frames on which blinks start and how long each keeps the eyes shut, over `frames` frames.
struct Blinks {
    std::vector<uint64_t> starts;
    std::vector<int> lengths;
};
// Each frame is stepped first and read afterwards, so a start is the schedule's frame number on
// the first shut frame. Comparing with the state before the step keeps a blink of many frames to
// one entry.
Blinks blinksOver(BrideLifeSchedule& s, int frames) {
    Blinks b;
    bool was = s.eyesClosed();
    for (int i = 0; i < frames; ++i) {
        s.step();
        if (s.eyesClosed() && !was) {
            b.starts.push_back(s.frame());
            // Starts at 0 because the count below also runs on this same frame: a blink shut for
            // one frame ends up as 1.
            b.lengths.push_back(0);
        }
        if (s.eyesClosed()) ++b.lengths.back();
        was = s.eyesClosed();
    }
    return b;
}

}  // namespace

TEST(BrideLifeSchedule, BlinksForAFixedTimeAfterGapsInItsRangeAndTheSameSeedGivesTheSameBlinks) {
    eng::Random::seedEveryStream(7);
    S first(lifeStream());
    const Blinks a = blinksOver(first, 60 * 60);
    ASSERT_GE(a.starts.size(), 60u / 6);  // a minute holds at least ten blinks 5.5 s apart
    // A blink cut off by the end of the run would be recorded short, so a new seed or run length
    // must not end the run inside a blink.
    for (int length : a.lengths) EXPECT_EQ(length, S::kBlinkFrames);
    EXPECT_EQ(a.starts.front(), uint64_t(S::kFirstBlinkFrames)) << "the first blink is at a known frame";
    int shortest = INT32_MAX, longest = 0;
    // From the second blink on, since the first comes after its own fixed wait and not after a
    // drawn gap.
    for (size_t i = 1; i < a.starts.size(); ++i) {
        // Start to start, less the shut frames, leaves the frames with open eyes: starts 200
        // frames apart with blinks of 8 would give a gap of 192.
        const int gap = int(a.starts[i] - a.starts[i - 1]) - S::kBlinkFrames;
        shortest = std::min(shortest, gap);
        longest = std::max(longest, gap);
    }
    EXPECT_GE(shortest, S::kBlinkGapMinFrames);
    EXPECT_LE(longest, S::kBlinkGapMaxFrames);
    EXPECT_LT(shortest, longest) << "the gaps are drawn, not fixed";

    // Puts the stream back to where the first run began; without it the second schedule would go
    // on from the numbers the first one left.
    eng::Random::seedEveryStream(7);
    S again(lifeStream());
    EXPECT_EQ(blinksOver(again, 60 * 60).starts, a.starts);
    eng::Random::seedEveryStream(8);
    S other(lifeStream());
    // The first start is a constant, so the difference has to come from the gaps drawn after it.
    EXPECT_NE(blinksOver(other, 60 * 60).starts, a.starts);
}

TEST(BrideLifeSchedule, DrawsOnlyFromTheStreamItIsGivenLeavingTheMainSourceAsItWas) {
    eng::Random::seedEveryStream(3);
    // The first number of each source after seed 3 is noted here. Seeding with 3 again rewinds
    // them all, so a source the schedule leaves alone must give that same number once more.
    const uint32_t mainNext = eng::Random::instance().next();
    const uint32_t soundNext = eng::Random::stream(eng::RandomStream::SoundVariant).next();
    const uint32_t lifeNext = lifeStream().next();

    eng::Random::seedEveryStream(3);
    S s(lifeStream());
    blinksOver(s, 60 * 60);
    // Holding and releasing are part of the run so that any number they draw is checked too.
    s.hold();
    s.release();
    EXPECT_EQ(eng::Random::instance().next(), mainNext);
    EXPECT_EQ(eng::Random::stream(eng::RandomStream::SoundVariant).next(), soundNext);
    EXPECT_NE(lifeStream().next(), lifeNext) << "the blinks were drawn from the bride-life stream";
    // The seed outlasts the test, so the default is put back for the tests that run after it in
    // the same process.
    eng::Random::seedEveryStream(eng::Random::kDefaultSeed);
}

TEST(BrideLifeSchedule, AReactionRisesAndFallsOverItsLengthAndAHoldStopsTheBlinksUntilReleased) {
    eng::Random::seedEveryStream(1);
    S s(lifeStream());
    s.react();
    int lit = 0;
    float peak = 0;
    // The ten frames past the reaction's length show that it stays at zero once it is over.
    for (int i = 0; i < S::kReactionFrames + 10; ++i) {
        s.step();
        if (s.reaction() > 0) ++lit;
        peak = std::max(peak, s.reaction());
    }
    // One step of the length reads zero, so a reaction of 30 frames would be lit on 29.
    EXPECT_EQ(lit, S::kReactionFrames - 1);
    EXPECT_GT(peak, 0.99f);
    EXPECT_EQ(s.reaction(), 0);

    s.hold();
    s.react();
    // Twenty seconds is far longer than the 5.5 s between blinks that the first test allows for,
    // so a schedule that was not held would have blinked. The reaction asked for during the hold
    // must not bring a blink either.
    const Blinks held = blinksOver(s, 60 * 20);
    EXPECT_TRUE(held.starts.empty());
    EXPECT_FALSE(s.eyesClosed());
    s.release();
    // Read before any further step, so this is the wait just as the release leaves it, and it must
    // lie in the range of a full gap.
    const int wait = s.framesToBlink();
    EXPECT_GE(wait, S::kBlinkGapMinFrames);
    EXPECT_LE(wait, S::kBlinkGapMaxFrames);
    eng::Random::seedEveryStream(eng::Random::kDefaultSeed);
}

class Life : public KitStage {};

TEST_F(Life, ShutsTheLidsOverTheOpenEyesWidensTheMouthAndLiftsHerInWholeStepsOnTheClock) {
    eng::Random::seedEveryStream(5);
    eng::Sprite* face = eng::Sprite::createEmpty({200, 200});
    face->setPosition(300, 400);
    stage_->addChild(face);
    eng::Node* liner = eng::Node::create();
    eng::Node* mouth = eng::Node::create();
    // The mouth's 1.5 and the body's height of 10 are resting values other than the defaults, so
    // the checks below fail if the life sets absolute values instead of working from where the
    // layers stood.
    mouth->setScale(1.5f);
    eng::Node* body = eng::Node::create();
    body->setPositionY(10);
    for (eng::Node* n : {liner, mouth, body}) stage_->addChild(n);

    BrideLife life;
    life.attach(stage_, {.face = face,
                         .lidsPicture = BrideLife::kGlintPicture,
                         .lidsAt = {310, 420},
                         .openEyes = {liner},
                         .mouths = {mouth},
                         .breathing = body,
                         .breathRise = 2});
    ASSERT_EQ(face->getChildren().size(), 1u);
    eng::Node* lids = face->getChildren().front();
    // The lids are the face's child while their place is given in the stage's space, so the two
    // can only be compared in world space.
    EXPECT_EQ(face->convertToWorldSpace(lids->getPosition()), stage_->convertToWorldSpace({310, 420}));
    EXPECT_FALSE(lids->isVisible());

    // Frame by frame, the layers follow the schedule.
    bool sawClosed = false;
    // Runs just past the end of the first blink, so the lids are seen open, shut and open again.
    for (int i = 0; i < S::kFirstBlinkFrames + S::kBlinkFrames + 1; ++i) {
        wait(1 / 60.0f);
        const bool closed = life.schedule().eyesClosed();
        sawClosed |= closed;
        EXPECT_EQ(lids->isVisible(), closed);
        EXPECT_EQ(liner->isVisible(), !closed);
        const float lift = body->getPositionY() - 10;
        // With a rise of 2 the lift can only be 0, 1 or 2, never a fraction between.
        EXPECT_EQ(lift, std::round(lift));
        EXPECT_GE(lift, 0);
        EXPECT_LE(lift, 2);
    }
    // Without this the loop would also pass if the eyes never shut.
    EXPECT_TRUE(sawClosed);

    life.react();
    // Half the length is the reaction's peak, where the widening is full; only the width changes,
    // the height stays at 1.5.
    wait(S::kReactionFrames / 2 / 60.0f);
    EXPECT_NEAR(mouth->getScaleX(), 1.5f * (1 + BrideLife::kSmileWidening), 0.01f);
    EXPECT_EQ(mouth->getScaleY(), 1.5f);
    // A whole length more from the middle is well past the end, so the width must be exactly back
    // at rest.
    wait(S::kReactionFrames / 60.0f);
    EXPECT_EQ(mouth->getScaleX(), 1.5f);
    // Calmed mid-reaction (before a snapshot of her layers), the mouth is at rest at once.
    life.react();
    wait(S::kReactionFrames / 2 / 60.0f);
    life.calm();
    EXPECT_EQ(mouth->getScaleX(), 1.5f);
    eng::Random::seedEveryStream(eng::Random::kDefaultSeed);
}
