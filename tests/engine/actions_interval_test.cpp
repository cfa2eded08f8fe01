// End values, half-way values and end frames of the single-property actions.
#include <functional>
#include <optional>

#include "tests/engine/actions_fixture.h"

using namespace eng;

namespace {

// Node properties the actions touch. Defaults are the state every case starts from.
struct NodeState {
    // Away from the origin, so that moving to a point and moving by an offset end in different
    // places: MoveBy {40, -10} must end at {50, 10}.
    Vec2 position{10, 20};
    // The axes differ so that a uniform ScaleTo has to interpolate each from its own start: half
    // way to 1 they are at 1.5 and 0.75.
    float scaleX = 2, scaleY = 0.5f;
    float rotation = 30;
    int opacity = 200;
    Color3B color = Color3B::white();
    bool visible = true;
};

// The braces fill NodeState by position, so this list must follow the order in which its members
// are declared.
NodeState read(const Node* n) {
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(),
            n->getOpacity(),  n->getColor(),  n->isVisible()};
}

void apply(Node* n, const NodeState& s) {
    n->setPosition(s.position);
    n->setScale(s.scaleX, s.scaleY);
    n->setRotation(s.rotation);
    n->setOpacity(static_cast<uint8_t>(s.opacity));
    n->setColor(s.color);
    n->setVisible(s.visible);
}

// The EXPECT checks carry on after a failure, so one run reports all the properties that differ,
// and the trace tells whether it was half way or at the end.
void expectState(const NodeState& actual, const NodeState& expected, const char* when) {
    SCOPED_TRACE(when);
    constexpr float kTol = 1e-3f;
    EXPECT_NEAR(actual.position.x, expected.position.x, kTol);
    EXPECT_NEAR(actual.position.y, expected.position.y, kTol);
    EXPECT_NEAR(actual.scaleX, expected.scaleX, kTol);
    EXPECT_NEAR(actual.scaleY, expected.scaleY, kTol);
    EXPECT_NEAR(actual.rotation, expected.rotation, kTol);
    EXPECT_NEAR(actual.opacity, expected.opacity, 1);  // half-way channels may round either way
    EXPECT_NEAR(actual.color.r, expected.color.r, 1);
    EXPECT_NEAR(actual.color.g, expected.color.g, 1);
    EXPECT_NEAR(actual.color.b, expected.color.b, 1);
    EXPECT_EQ(actual.visible, expected.visible);
}

struct IntervalCase {
    const char* name;
    // A factory rather than a ready action: the table is built during static initialisation,
    // before the fixture's SetUp has started a scene.
    std::function<Action*()> make;
    int endFrame;                     // the frame in which the action is done
    // Empty for actions done in a single frame, which have no half-way point. The visible member
    // is not used; the test puts startVisible in its place.
    std::optional<NodeState> halfway; // state after endFrame / 2 frames
    NodeState end;
    bool startVisible = true;
};

void PrintTo(const IntervalCase& c, std::ostream* os) { *os << c.name; }

// Members a case does not name keep their NodeState defaults, so each case also checks that the
// action leaves the other properties alone. Half-way values start from those defaults: rotating
// from 30 to 360 passes 195, where the short way round would pass 15. Three hops of -30 are in the
// middle of the second hop at half time, so y is 10 on the straight line from 20 to 0, less 30,
// which is -20. Tinting 255 to 0 passes 127.5, written as 128.
const IntervalCase kCases[] = {
    {"move_to", [] { return MoveTo::create(1, {100, -50}); }, 60, NodeState{.position = {55, -15}},
     NodeState{.position = {100, -50}}},
    {"move_to_half_second", [] { return MoveTo::create(0.5, {0, 0}); }, 30, NodeState{.position = {5, 10}},
     NodeState{.position = {0, 0}}},
    {"move_by", [] { return MoveBy::create(1, {40, -10}); }, 60, NodeState{.position = {30, 15}},
     NodeState{.position = {50, 10}}},
    {"zero_length_move", [] { return MoveTo::create(0, {1, 2}); }, 1, std::nullopt, NodeState{.position = {1, 2}}},
    {"scale_to_uniform", [] { return ScaleTo::create(1, 1); }, 60, NodeState{.scaleX = 1.5f, .scaleY = 0.75f},
     NodeState{.scaleX = 1, .scaleY = 1}},
    {"scale_to_per_axis", [] { return ScaleTo::create(1, 3, 2); }, 60, NodeState{.scaleX = 2.5f, .scaleY = 1.25f},
     NodeState{.scaleX = 3, .scaleY = 2}},
    {"scale_by", [] { return ScaleBy::create(1, 3); }, 60, NodeState{.scaleX = 4, .scaleY = 1},
     NodeState{.scaleX = 6, .scaleY = 1.5f}},
    {"rotate_to_full_turn_goes_the_long_way", [] { return RotateTo::create(1, 360); }, 60,
     NodeState{.rotation = 195}, NodeState{.rotation = 360}},
    {"rotate_to_negative", [] { return RotateTo::create(1, -90); }, 60, NodeState{.rotation = -30},
     NodeState{.rotation = -90}},
    {"rotate_by_two_turns", [] { return RotateBy::create(1, 720); }, 60, NodeState{.rotation = 390},
     NodeState{.rotation = 750}},
    {"jump_by_one_hop_peaks_half_way", [] { return JumpBy::create(1, {100, 0}, 50, 1); }, 60,
     NodeState{.position = {60, 70}}, NodeState{.position = {110, 20}}},
    {"jump_by_two_hops_lands_half_way", [] { return JumpBy::create(1, {100, 0}, 50, 2); }, 60,
     NodeState{.position = {60, 20}}, NodeState{.position = {110, 20}}},
    {"jump_to_with_downward_hops", [] { return JumpTo::create(1, {0, 0}, -30, 3); }, 60,
     NodeState{.position = {5, -20}}, NodeState{.position = {0, 0}}},
    {"fade_to", [] { return FadeTo::create(1, 50); }, 60, NodeState{.opacity = 125}, NodeState{.opacity = 50}},
    {"fade_in", [] { return FadeIn::create(1); }, 60, NodeState{.opacity = 228}, NodeState{.opacity = 255}},
    {"fade_out", [] { return FadeOut::create(1); }, 60, NodeState{.opacity = 100}, NodeState{.opacity = 0}},
    {"tint_to", [] { return TintTo::create(1, 0, 100, 200); }, 60, NodeState{.color = {128, 178, 228}},
     NodeState{.color = {0, 100, 200}}},
    {"delay_changes_nothing", [] { return DelayTime::create(0.5); }, 30, NodeState{}, NodeState{}},
    {"show", [] { return Show::create(); }, 1, std::nullopt, NodeState{.visible = true}, false},
    {"hide", [] { return Hide::create(); }, 1, std::nullopt, NodeState{.visible = false}},
    {"toggle_shows_hidden", [] { return ToggleVisibility::create(); }, 1, std::nullopt,
     NodeState{.visible = true}, false},
    {"toggle_hides_shown", [] { return ToggleVisibility::create(); }, 1, std::nullopt,
     NodeState{.visible = false}},
    {"place", [] { return Place::create({7, 8}); }, 1, std::nullopt, NodeState{.position = {7, 8}}},
};

class IntervalActionTest : public ActionsTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(IntervalActionTest, ReachesHalfwayAndEndValuesOnTime) {
    const IntervalCase& c = GetParam();
    NodeState start;
    start.visible = c.startVisible;
    // The start state has to be in place before the action runs, since relative and half-way
    // values are worked out from it.
    apply(node, start);
    node->runAction(c.make());

    int frame = 0;
    if (c.halfway) {
        // Cases with a half-way state have an even endFrame, 60 or 30, so the division is exact
        // and the sample falls at progress 0.5.
        frames(c.endFrame / 2);
        frame = c.endFrame / 2;
        NodeState expected = *c.halfway;
        expected.visible = c.startVisible;
        expectState(read(node), expected, "half way");
    }
    // Adds the remaining frames to those already run: 30 + 30 for a one-second action, 0 + 1 for
    // an instant one. Ending a frame early or late fails the check below.
    frame += framesUntilIdle(node);
    EXPECT_EQ(frame, c.endFrame);
    expectState(read(node), c.end, "end");
}

INSTANTIATE_TEST_SUITE_P(Kinds, IntervalActionTest, ::testing::ValuesIn(kCases), CaseName());

TEST_F(ActionsTest, CallFuncCallsOnceInTheFirstStep) {
    int calls = 0;
    node->runAction(CallFunc::create([&] { ++calls; }));
    EXPECT_EQ(calls, 0);  // nothing happens before the action phase
    frames(1);
    EXPECT_EQ(calls, 1);
    // Further frames show that a finished call is not made again.
    frames(3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
}

TEST_F(ActionsTest, RemoveSelfDetachesTheNodeAndStopsItsOtherActions) {
    // Detaching drops the scene's hold on the node; this reference keeps it alive for the checks
    // that follow.
    Ptr<Node> keep(node);
    node->runAction(MoveBy::create(1, {100, 0}));
    node->runAction(Sequence::create({DelayTime::create(0.1), RemoveSelf::create()}));
    // The delay of 0.1 s is six frames, so after five the node is still attached. The sixth must
    // both finish the delay and run RemoveSelf.
    frames(5);
    EXPECT_EQ(node->getParent(), scene);
    frames(1);
    EXPECT_EQ(node->getParent(), nullptr);
    // The one-second move had most of its time left, so a count of zero means that leaving the
    // scene stopped it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ActionsTest, ActionsOnANodeOutsideTheSceneWaitUntilItJoins) {
    Ptr<Node> outside(Node::create());
    outside->runAction(MoveTo::create(0.5, {30, 0}));
    // These ten frames must not count towards the move: after joining, it still takes its full 0.5
    // s, or 30 frames.
    frames(10);
    EXPECT_EQ(outside->getPosition(), Vec2(0, 0));
    scene->addChild(outside.get());
    EXPECT_EQ(framesUntilIdle(outside.get()), 30);
    EXPECT_EQ(outside->getPosition(), Vec2(30, 0));
}

}  // namespace
