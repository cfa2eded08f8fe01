// Sequences and spawns: end frames, hand-over of leftover time, call-back order, action counts
// and actions stopped from inside.
#include <functional>
#include <string>
#include <vector>

#include "tests/engine/actions_fixture.h"

using namespace eng;

namespace {

// One row of the table below. The action is held as a function that makes it, so it is created
// inside the running test and not while the static table is being set up. The end frame counts
// steps of 1/60 s.
struct CompositeCase {
    const char* name;
    std::function<Action*()> make;
    int endFrame;
    Vec2 endPosition;  // the node starts at (0, 0), turned 0 degrees
    float endRotation = 0;
};

// GoogleTest finds this overload by its name and uses it to show a parameter in messages; a struct
// holding a std::function would otherwise be printed as raw bytes.
void PrintTo(const CompositeCase& c, std::ostream* os) { *os << c.name; }

// Two hops to the right, up then down, repeated twice: 4 * d in 0.8 s.
FiniteTimeAction* hops(float d) {
    // Each hop moves d to the right in 0.2 s, so a pair covers 2 * d in 0.4 s and two pairs cover
    // 4 * d. With d = 22 that ends at x = 88 after 48 frames.
    return Repeat::create(Sequence::create({JumpBy::create(0.2, {d, 0}, 25, 1), JumpBy::create(0.2, {d, 0}, -25, 1)}), 2);
}

// End frames are the total length times 60, and an action with no length still takes 1. For
// example, delayed_hop_out lasts 0.15 + 0.8 = 0.95 s, which is 57 frames, and ends at 4 * 44 =
// 176.
const CompositeCase kCases[] = {
    {"moves_back_to_back", [] { return Sequence::create({MoveTo::create(0.5, {100, 0}), MoveTo::create(0.5, {100, 100})}); },
     60, {100, 100}},
    {"relative_moves_start_where_the_previous_ended",
     [] { return Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {10, 0})}); }, 60, {20, 0}},
    {"trailing_call_back_adds_no_frame", [] { return Sequence::create({MoveBy::create(0.5, {10, 0}), CallFunc::create([] {})}); },
     30, {10, 0}},
    {"leading_zero_length_parts",
     [] { return Sequence::create({Place::create({5, 5}), DelayTime::create(0), MoveBy::create(0.25, {10, 0})}); }, 15,
     {15, 5}},
    {"trailing_zero_delay", [] { return Sequence::create({MoveTo::create(1, {3, 0}), DelayTime::create(0)}); }, 60, {3, 0}},
    {"empty_sequence", [] { return Sequence::create({}); }, 1, {0, 0}},
    {"instants_only", [] { return Sequence::create({Place::create({3, 4}), Show::create()}); }, 1, {3, 4}},
    {"spawn_lasts_as_long_as_its_longest_part",
     [] { return Spawn::create({MoveBy::create(0.5, {10, 0}), RotateBy::create(1, 90)}); }, 60, {10, 0}, 90},
    {"spawn_of_sequences",
     [] {
         // The first sequence is done after 0.5 s, but the second needs 0.5 + 0.5 s, so the spawn
         // ends at frame 60.
         return Spawn::create({Sequence::create({MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {0, 10})}),
                               Sequence::create({DelayTime::create(0.5), RotateBy::create(0.5, 30)})});
     },
     60, {10, 10}, 30},
    {"repeat", [] { return Repeat::create(MoveBy::create(0.1, {1, 0}), 3); }, 18, {3, 0}},
    {"repeat_zero_times", [] { return Repeat::create(MoveBy::create(0.1, {1, 0}), 0); }, 1, {0, 0}},
    {"repeated_hop_pair", [] { return hops(22); }, 48, {88, 0}},
    {"delayed_hop_out", [] { return Sequence::create({DelayTime::create(0.15), Show::create(), hops(44)}); }, 57, {176, 0}},
    {"nested_mix",
     [] {
         // Three parts of 0.5 s each make 90 frames. The turn of 90 degrees is undone by two of
         // -45, so the rotation ends at 0.
         return Sequence::create({Sequence::create({MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {10, 0})}),
                                  Spawn::create({RotateBy::create(0.5, 90), DelayTime::create(0.25)}),
                                  Repeat::create(RotateBy::create(0.25, -45), 2)});
     },
     90, {20, 0}, 0},
    {"repeat_of_zero_length_part_inside_sequence",
     [] { return Sequence::create({Repeat::create(CallFunc::create([] {}), 3), MoveBy::create(0.5, {1, 0})}); }, 30, {1, 0}},
    {"eased_sequence",
     [] { return EaseSineInOut::create(Sequence::create({MoveBy::create(0.5, {10, 0}), MoveBy::create(0.5, {10, 0})})); },
     60, {20, 0}},
};

// ActionsTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class CompositeActionTest : public ActionsTest, public ::testing::WithParamInterface<CompositeCase> {};

TEST_P(CompositeActionTest, EndsOnTheExpectedFrameWithTheExpectedValues) {
    const CompositeCase& c = GetParam();
    node->runAction(c.make());
    EXPECT_EQ(framesUntilIdle(node), c.endFrame);
    EXPECT_NEAR(node->getPositionX(), c.endPosition.x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), c.endPosition.y, 1e-3);
    EXPECT_NEAR(node->getRotation(), c.endRotation, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Nesting, CompositeActionTest, ::testing::ValuesIn(kCases), CaseName());

// The frame now being run, counted from 1.
int currentFrame() { return static_cast<int>(Director::instance().getFrameCount()) + 1; }

TEST_F(ActionsTest, TimeLeftWhenAPartEndsGoesToTheNextPart) {
    // 0.025 s ends two thirds into frame 2; the rest of that frame (1/120 s) belongs to the next move.
    node->runAction(Sequence::create({MoveBy::create(0.025, {1, 0}), MoveBy::create(1, {60, 0})}));
    // Two frames are 1/30 s. The first move uses 0.025 s and reaches 1; the remaining 1/120 s at
    // 60 units a second adds 0.5.
    frames(2);
    EXPECT_NEAR(node->getPositionX(), 1.5, 1e-3);
    // One more full frame adds 60 / 60 = 1. Had the leftover time been dropped, both positions
    // would fall short by 0.5.
    frames(1);
    EXPECT_NEAR(node->getPositionX(), 2.5, 1e-3);
}

TEST_F(ActionsTest, CallBacksFireInOrderInTheStepTheirTurnComes) {
    std::vector<std::string> log;
    // The call-backs run later, inside framesUntilIdle, so they hold the log by reference but copy
    // the text pointer, which is a parameter of this lambda and gone by then.
    auto mark = [&](const char* what) {
        return CallFunc::create([&log, what] { log.push_back(std::string(what) + "@" + std::to_string(currentFrame())); });
    };
    node->runAction(Sequence::create(
        {mark("a"), mark("b"), DelayTime::create(0.1), mark("c"),
         Spawn::create({mark("d"), Sequence::create({DelayTime::create(0.05), mark("e")})}), mark("f"),
         MoveBy::create(0.5, {1, 0}), mark("g")}));
    framesUntilIdle(node);
    // 0.1 s puts c and d at frame 6, 0.05 s more puts e at 9, and the spawn ending there lets f
    // fire in the same frame. The 0.5 s move then takes 30 frames, giving 39 for g.
    EXPECT_EQ(log, (std::vector<std::string>{"a@1", "b@1", "c@6", "d@6", "e@9", "f@9", "g@39"}));
}

// A sequence or spawn counts as one running action however many parts it has, so the node starts
// with three.
TEST_F(ActionsTest, RunningActionCountsDropAsEachActionEnds) {
    node->runAction(Sequence::create({MoveBy::create(0.5, {1, 0}), MoveBy::create(0.5, {1, 0})}));
    node->runAction(MoveTo::create(0.25, {0, 5}));
    node->runAction(Spawn::create({DelayTime::create(0.5), RotateBy::create(0.25, 10)}));
    // The rows check the frame before each end and the end itself: the single move finishes at 15,
    // the spawn at 30 with its longer part, and the sequence at 60.
    const struct {
        int frame, running;
    } kExpected[] = {{0, 3}, {14, 3}, {15, 2}, {29, 2}, {30, 1}, {59, 1}, {60, 0}};
    int frame = 0;
    for (const auto& e : kExpected) {
        frames(e.frame - frame);
        frame = e.frame;
        EXPECT_EQ(node->getNumberOfRunningActions(), e.running) << "after frame " << frame;
    }
}

TEST_F(ActionsTest, StoppingTheNodeFromACallBackEndsTheRestOfTheSequence) {
    bool later = false;
    // The call-back stops the very sequence it is called from, and then starts a new action on the
    // same node while that step is still under way. Neither the next call-back nor the last move
    // may run afterwards.
    node->runAction(Sequence::create({DelayTime::create(0.1), CallFunc::create([this] {
                                          node->stopAllActions();
                                          node->runAction(MoveBy::create(0.5, {10, 0}));
                                      }),
                                      CallFunc::create([&] { later = true; }), MoveBy::create(1, {0, 99})}));
    frames(6);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1);  // only the move started by the call-back
    // The full 30 frames of the new move are still to come, so the frame in which it was started
    // does not count towards it.
    EXPECT_EQ(framesUntilIdle(node), 30);
    EXPECT_FALSE(later);
    EXPECT_EQ(node->getPosition(), Vec2(10, 0));
}

TEST_F(ActionsTest, StoppingASequenceByTagLeavesTheNodeWhereItWas) {
    Action* seq = Sequence::create({MoveBy::create(0.5, {30, 0}), MoveBy::create(0.5, {0, 30})});
    seq->setTag(7);
    node->runAction(seq);
    // 45 frames are 0.75 s: the first move is complete at x = 30, and the second is halfway at y =
    // 15.
    frames(45);
    node->stopActionByTag(7);
    const Vec2 at = node->getPosition();
    EXPECT_NEAR(at.x, 30, 1e-3);
    EXPECT_NEAR(at.y, 15, 1e-3);
    frames(30);
    // Compared exactly, since a stopped sequence must not move the node at all, not even back to
    // its start.
    EXPECT_EQ(node->getPosition(), at);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RemoveSelfInsideASequenceSkipsWhatFollows) {
    // Once the node is taken out of its parent, this reference keeps it alive for the checks
    // below.
    Ptr<Node> keep(node);
    bool after = false;
    node->runAction(Sequence::create({DelayTime::create(0.1), RemoveSelf::create(), CallFunc::create([&] { after = true; })}));
    // The removal is due at frame 6, so the extra frames give the last call-back time to fire if
    // it wrongly could.
    frames(10);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_FALSE(after);
}

TEST_F(ActionsTest, ASequenceCanRunAgainFromTheStart) {
    // The Ptr keeps the sequence alive after its first run ends, when the node no longer needs it.
    Ptr<Action> seq(Sequence::create({MoveBy::create(0.25, {10, 0}), MoveBy::create(0.25, {0, 10})}));
    node->runAction(seq.get());
    EXPECT_EQ(framesUntilIdle(node), 30);
    node->runAction(seq.get());
    EXPECT_EQ(framesUntilIdle(node), 30);
    // The moves are relative, so the second run must take its start from where the first ended,
    // (10, 10), and not reuse the old one.
    EXPECT_EQ(node->getPosition(), Vec2(20, 20));
}

}  // namespace
