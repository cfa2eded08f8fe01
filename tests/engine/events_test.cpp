// Touch delivery: who is asked first, swallowing, disabled listeners, nodes outside the running
// scene, and nodes removed from inside their own handlers.
#include <gtest/gtest.h>

#include <limits>

#include "engine_test_support.h"

using namespace eng;
using namespace eng::testing;

namespace {

// Fixture for the touch tests: one finger and one shared log, so the order of entries across
// several nodes can be compared as a single joined string.
class TouchTest : public EngineTest {
public:
    // A full-window node under `parent` whose listener claims every touch without swallowing.
    Node* listening(Node* parent, const std::string& name, int localZ = 0, float globalZ = 0) {
        // The parent owns the new node, so the returned pointer stays valid only while the node is
        // in the tree or the caller retains it.
        Node* n = Node::create();
        n->setContentSize({768, 1024});
        n->setGlobalZOrder(globalZ);
        parent->addChild(n, localZ);
        // The handler claims without looking at the touch position, so the content size does not
        // decide who hears; only drawing order, enabling and swallowing do.
        recordTouches(n, name, log);
        return n;
    }
    // Handlers write here through a reference, so this must stay in place while a touch can still
    // reach them. TearDown resets the director before the fixture's members are destroyed.
    std::vector<std::string> log;
    Finger finger;
};

// One tree and the order in which its listeners are asked. An order of "b:b,a:b" reads as node b
// hearing Began first, then node a.
struct PriorityCase {
    const char* name;
    std::function<void(TouchTest&, Scene*)> build;
    const char* order;
};

class TouchPriorityTest : public TouchTest, public ::testing::WithParamInterface<PriorityCase> {};

// Only Began is sent, and no listener swallows it, so the log holds one entry per node in the
// order they were asked.
TEST_P(TouchPriorityTest, NodeDrawnOnTopIsAskedFirst) {
    GetParam().build(*this, scene);
    finger.down({100, 100});
    EXPECT_EQ(joined(log), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TouchPriorityTest,
    ::testing::Values(
        PriorityCase{"later_sibling_first",
                     [](TouchTest& f, Scene* s) {
                         // With equal local and global orders the sibling added later is drawn
                         // over the earlier one, so b comes first.
                         f.listening(s, "a");
                         f.listening(s, "b");
                     },
                     "b:b,a:b"},
        PriorityCase{"higher_local_order_first",
                     [](TouchTest& f, Scene* s) {
                         // Here a is added first but has local order 2 against 1, so the local
                         // order outweighs the order of adding.
                         f.listening(s, "a", 2);
                         f.listening(s, "b", 1);
                     },
                     "a:b,b:b"},
        PriorityCase{"child_above_parent",
                     [](TouchTest& f, Scene* s) {
                         // A child with local order 0 is drawn over its parent, so it is asked
                         // before the parent.
                         Node* p = f.listening(s, "p");
                         f.listening(p, "c");
                     },
                     "c:b,p:b"},
        PriorityCase{"negative_child_below_parent",
                     [](TouchTest& f, Scene* s) {
                         // A local order below zero puts the child under its own parent, which
                         // turns the previous case round.
                         Node* p = f.listening(s, "p");
                         f.listening(p, "c", -1);
                     },
                     "p:b,c:b"},
        PriorityCase{"global_order_beats_tree_order",
                     [](TouchTest& f, Scene* s) {
                         // Without the global order of 10, b would win as the later sibling. Any
                         // listener with a higher global order goes ahead of the tree's own order.
                         f.listening(s, "a", 0, 10);
                         f.listening(s, "b");
                     },
                     "a:b,b:b"},
        PriorityCase{"global_order_deep_in_tree",
                     [](TouchTest& f, Scene* s) {
                         // Global order is compared across the whole tree: c has 2000 and comes
                         // first although its parent p lies under q. The 500 of q is a local
                         // order, so it only ranks q above its sibling p.
                         Node* p = f.listening(s, "p");
                         f.listening(p, "c", 0, 2000);
                         f.listening(s, "q", 500);
                     },
                     "c:b,q:b,p:b"},
        PriorityCase{"equal_global_order_keeps_draw_order",
                     [](TouchTest& f, Scene* s) {
                         // Equal global orders fall back to drawing order, so the later sibling b
                         // is asked before a, just as with two zeros.
                         f.listening(s, "a", 0, 5);
                         f.listening(s, "b", 0, 5);
                     },
                     "b:b,a:b"}),
    [](const ::testing::TestParamInfo<PriorityCase>& p) { return std::string(p.param.name); });

// How the upper listener behaves, and what a whole tap then writes for both listeners.
struct SwallowCase {
    const char* name;
    bool topClaims, topSwallows, topEnabled;
    const char* heard;  // began and ended of a tap
};

class SwallowTest : public TouchTest, public ::testing::WithParamInterface<SwallowCase> {};

// The upper node is added second, so it is asked before "bottom" and has the chance to keep the
// touch from it.
TEST_P(SwallowTest, TapReachesListenersBelowUnlessSwallowed) {
    const SwallowCase& c = GetParam();
    listening(scene, "bottom");
    Node* top = Node::create();
    scene->addChild(top);
    // Disabling comes after registration, so the listener is known to the dispatcher but is
    // skipped when the touch is handed out.
    recordTouches(top, "top", log, c.topClaims, c.topSwallows)->setEnabled(c.topEnabled);
    finger.tap({100, 100});
    EXPECT_EQ(joined(log), c.heard);
}

// Swallowing takes effect only together with a claim. In declined_by_swallower the top returns
// false, so the bottom is still asked and claims, and the end reaches the bottom alone. A disabled
// swallower is not asked at all, so it blocks nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwallowTest,
    ::testing::Values(SwallowCase{"claimed_and_swallowed", true, true, true, "top:b,top:e"},
                      SwallowCase{"claimed_not_swallowed", true, false, true, "top:b,bottom:b,top:e,bottom:e"},
                      SwallowCase{"declined_by_swallower", false, true, true, "top:b,bottom:b,bottom:e"},
                      SwallowCase{"disabled_swallower", true, true, false, "bottom:b,bottom:e"}),
    [](const ::testing::TestParamInfo<SwallowCase>& p) { return std::string(p.param.name); });

// Began goes to both listeners, but the one that returned false is left out of the claim and so
// gets neither the move nor the end.
TEST_F(TouchTest, OnlyClaimingListenersHearTheRestOfTheTouch) {
    Node* n = Node::create();
    scene->addChild(n);
    recordTouches(n, "decline", log, false);
    // Added second, so it is asked first; its claim does not stop "decline" from being asked
    // because it does not swallow.
    listening(scene, "claim");
    finger.down({1, 1});
    finger.move({2, 2});
    finger.up();
    EXPECT_EQ(joined(log), "claim:b,decline:b,claim:m,claim:e");
}

// The first touch leaves only "n:b", since its move and end fall while the listener is disabled.
// Enabling it again lets a new tap through in full.
TEST_F(TouchTest, ListenerDisabledMidTouchHearsNoMore) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = recordTouches(n, "n", log);
    finger.down({1, 1});
    l->setEnabled(false);
    finger.move({2, 2});
    finger.up();
    l->setEnabled(true);
    finger.tap({1, 1});
    EXPECT_EQ(joined(log), "n:b,n:b,n:e");
}

// Three ways to be outside: under a scene that is not running, under no parent, and taken out of
// the running scene. The retains keep these nodes alive while nothing in the running tree owns
// them.
TEST_F(TouchTest, NodeOutsideTheRunningSceneHearsNothing) {
    Scene* other = Scene::create();
    other->retain();
    listening(other, "other");
    Node* detached = Node::create();
    detached->retain();
    recordTouches(detached, "detached", log);
    Node* removed = listening(scene, "removed");
    removed->retain();
    removed->removeFromParent(false);  // without cleanup its listener stays registered
    finger.tap({1, 1});
    EXPECT_EQ(joined(log), "");

    // Adding the node back is enough for the same listener to hear again, because it was kept when
    // the node left without cleanup.
    scene->addChild(removed);
    finger.tap({1, 1});
    EXPECT_EQ(joined(log), "removed:b,removed:e");
    // Each release pairs with one retain above. The removed node lives on, held by the scene it
    // was added back to.
    other->release();
    detached->release();
    removed->release();
}

// Removal with cleanup drops the listener while the finger is still down, so the held claim must
// not deliver the move or the end.
TEST_F(TouchTest, TouchClaimedBeforeItsNodeLeftHearsNothingMore) {
    Node* n = listening(scene, "n");
    finger.down({1, 1});
    n->removeFromParent();
    finger.move({2, 2});
    finger.up();
    EXPECT_EQ(joined(log), "n:b");
}

// A node that died while its touch was held leaves the claim: whatever visits the claims later
// (a cancel or a keep for a screen, a new press of the finger) reaches nothing of it.
struct DeadClaimantCase {
    // Names one later operation that walks the claims after the claimant has died.
    const char* name;
    std::function<void(Finger&)> visit;
};

class DeadClaimantTest : public TouchTest, public ::testing::WithParamInterface<DeadClaimantCase> {};

// The log must still read "n:b" after the visit and the release: no cancel is written for a dead
// node, and a new press finds no listener left in the scene.
TEST_P(DeadClaimantTest, IsForgottenByTheClaims) {
    Node* n = listening(scene, "n");
    finger.down({1, 1});
    n->removeFromParent();
    // The frame's end lets the last hold on the node go: it dies.
    Director::instance().mainLoop(1.0f / 60);
    // The finger has been down since before the node died, so the dispatcher still has an
    // unfinished touch when the visit runs. The release after it checks the ending too.
    GetParam().visit(finger);
    finger.up();
    EXPECT_EQ(joined(log), "n:b");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DeadClaimantTest,
    ::testing::Values(
        DeadClaimantCase{"cancel_for_the_screen",
                         [](Finger&) {
                             Director::instance().eventDispatcher().cancelClaimedTouches(
                                 Director::instance().getRunningScene());
                         }},
        DeadClaimantCase{"cancel_for_everything", [](Finger&) { Director::instance().eventDispatcher().cancelClaimedTouches(); }},
        DeadClaimantCase{"keep_for_the_screen",
                         [](Finger&) {
                             Director::instance().eventDispatcher().keepClaimedTouches(
                                 Director::instance().getRunningScene());
                         }},
        DeadClaimantCase{"a_new_press_of_the_same_finger", [](Finger& f) { f.down({5, 5}); }}),
    [](const ::testing::TestParamInfo<DeadClaimantCase>& p) { return std::string(p.param.name); });

// A cancel is how a claimant lets go of what its touch held, so it reaches every claimant still
// registered, whether enabled or paused, and the touch's later phases reach nobody.
struct CancelCase {
    // What cancels a held touch and the full log expected from press to release. The two nodes are
    // siblings, so one can be named without covering the other.
    const char* name;
    std::function<void(Finger&, Node* under, Node* elsewhere)> cancel;
    const char* heard;
};

class CancelTest : public TouchTest, public ::testing::WithParamInterface<CancelCase> {};

// The finger keeps moving and is lifted after the cancel; those phases show up in the log only if
// the claim survived or a new press made another.
TEST_P(CancelTest, ClaimantsLetGoAndHearNothingMore) {
    Node* under = listening(scene, "under");
    Node* elsewhere = Node::create();
    scene->addChild(elsewhere);
    finger.down({1, 1});
    finger.move({2, 2});
    GetParam().cancel(finger, under, elsewhere);
    finger.move({3, 3});
    finger.up();
    EXPECT_EQ(joined(log), GetParam().heard);
}

// For a new press the old claim is cancelled first and then the finger claims again: "c" closes
// the first touch, and the "b", "m" and "e" after it belong to the second.
INSTANTIATE_TEST_SUITE_P(
    Cases, CancelTest,
    ::testing::Values(
        CancelCase{"cancel_phase", [](Finger& f, Node*, Node*) { f.cancel(); }, "under:b,under:m,under:c"},
        CancelCase{"all_claims_from_outside",
                   [](Finger&, Node*, Node*) { Director::instance().eventDispatcher().cancelClaimedTouches(); },
                   "under:b,under:m,under:c"},
        CancelCase{"claims_under_the_node",
                   [](Finger&, Node*, Node*) {
                       Director::instance().eventDispatcher().cancelClaimedTouches(
                           Director::instance().getRunningScene());
                   },
                   "under:b,under:m,under:c"},
        // Claims of other subtrees go on as before.
        CancelCase{"claims_under_another_node",
                   [](Finger&, Node*, Node* elsewhere) {
                       Director::instance().eventDispatcher().cancelClaimedTouches(elsewhere);
                   },
                   "under:b,under:m,under:m,under:e"},
        CancelCase{"a_new_press_of_the_same_finger",
                   [](Finger& f, Node*, Node*) { f.down({5, 5}); },
                   "under:b,under:m,under:c,under:b,under:m,under:e"}),
    [](const ::testing::TestParamInfo<CancelCase>& p) { return std::string(p.param.name); });

// Node p is added later, so it is asked first and also cancelled first. Neither being disabled nor
// being paused may leave a claimant holding on to its touch.
TEST_F(TouchTest, ADisabledOrPausedClaimantStillHearsTheCancel) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = recordTouches(n, "n", log);
    Node* p = listening(scene, "p");
    finger.down({1, 1});
    l->setEnabled(false);
    Director::instance().eventDispatcher().pauseEventListenersForTarget(p);
    Director::instance().eventDispatcher().cancelClaimedTouches();
    EXPECT_EQ(joined(log), "p:b,n:b,p:c,n:c");
}

// A point that is not a number reaches no handler: a press or a move there is dropped, and a
// release there ends the touch as a cancel.
TEST_F(TouchTest, PointsThatAreNotNumbersReachNoHandler) {
    // Trace: the press at nan is dropped, so the first end has no claim to finish. The press at 10
    // gives "b", the move to infinity is dropped, the move to 12 gives "m", and the end at minus
    // infinity gives "c". The last move finds no claim.
    listening(scene, "n");
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    Touch t;
    // Passes view points straight to the dispatcher, without the conversion from design points
    // that Finger makes.
    auto send = [&](TouchPhase phase, Vec2 view) {
        t.locationInView = view;
        Director::instance().eventDispatcher().dispatchTouch(phase, &t);
    };
    send(TouchPhase::Began, {nan, 10});
    send(TouchPhase::Ended, {10, 10});
    send(TouchPhase::Began, {10, 10});
    send(TouchPhase::Moved, {inf, 10});
    send(TouchPhase::Moved, {12, 12});
    send(TouchPhase::Ended, {12, -inf});
    send(TouchPhase::Moved, {14, 14});
    EXPECT_EQ(joined(log), "n:b,n:m,n:c");
}

// The parameter is the phase in which the handler takes its own node out of the scene.
class RemoveInHandlerTest : public TouchTest, public ::testing::WithParamInterface<TouchPhase> {};

TEST_P(RemoveInHandlerTest, NodeRemovedByItsOwnHandlerDiesAfterTheHandler) {
    const TouchPhase removeOn = GetParam();
    // Starts as true so that the test also fails if the removing branch is not reached; the
    // handler must overwrite it with false.
    bool died = false, diedInside = true;
    int calls = 0;
    listening(scene, "below");
    DeathProbe* node = DeathProbe::create(&died);  // drawn above "below", so asked first
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    // The node pointer is captured by value and the counters by reference. Reading the flag
    // straight after the removal shows whether the node was destroyed while its handler was still
    // running.
    auto handle = [&, node](TouchPhase phase) {
        ++calls;
        if (phase == removeOn) {
            node->removeFromParent();
            diedInside = died;
        }
    };
    l->onTouchBegan = [&](Touch*) {
        handle(TouchPhase::Began);
        return true;
    };
    l->onTouchMoved = [&](Touch*) { handle(TouchPhase::Moved); };
    l->onTouchEnded = [&](Touch*) { handle(TouchPhase::Ended); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    // Runs one frame so that the hold from create is let go. Otherwise the node would outlive the
    // handler for that reason alone and the check would prove nothing.
    runFrames(1);  // only the scene holds the node now

    finger.down({1, 1});
    finger.move({2, 2});
    finger.up();
    EXPECT_FALSE(diedInside);
    EXPECT_TRUE(died);
    // Relies on the phases counting up from 0 as Began, Moved, Ended: removal on Moved expects 1 +
    // 1 = 2 calls.
    EXPECT_EQ(calls, static_cast<int>(removeOn) + 1);  // nothing after the removal
    // The node below claimed the same touch and must hear it to the end, although another claimant
    // vanished on the way.
    EXPECT_EQ(joined(log), "below:b,below:m,below:e");
}

INSTANTIATE_TEST_SUITE_P(Phases, RemoveInHandlerTest,
                         ::testing::Values(TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended),
                         [](const ::testing::TestParamInfo<TouchPhase>& p) {
                             return std::string(p.param == TouchPhase::Began   ? "began"
                                                : p.param == TouchPhase::Moved ? "moved"
                                                                               : "ended");
                         });

// Both listeners write into one vector, so a single Back entry shows that the node without a
// parent was passed over.
TEST_F(TouchTest, KeysReachListenersOfTheRunningSceneOnly) {
    std::vector<KeyCode> heard;
    auto listen = [&](Node* n) {
        auto* k = EventListenerKeyboard::create();
        k->onKeyReleased = [&](KeyCode code, int) { heard.push_back(code); };
        Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(k, n);
    };
    Node* inScene = Node::create();
    scene->addChild(inScene);
    listen(inScene);
    Node* detached = Node::create();
    detached->retain();
    listen(detached);
    // The first argument false means a release, which is the only key handler set here.
    Director::instance().eventDispatcher().dispatchKey(false, KeyCode::Back, 0);
    EXPECT_EQ(heard, std::vector<KeyCode>{KeyCode::Back});
    detached->release();
}

}  // namespace

namespace {

// The handler assigns to the very function object that is being called. The dispatcher has to keep
// the running one alive until it returns, and use the new one from the next touch on.
TEST_F(TouchTest, HandlerMayReplaceItselfWhileRunning) {
    Node* n = Node::create();
    scene->addChild(n);
    auto* l = EventListenerTouchOneByOne::create();
    std::string marker = "first";  // captured by value so a destroyed handler would show
    l->onTouchBegan = [this, l, marker](Touch*) {
        l->onTouchBegan = [this](Touch*) {
            log.push_back("second");
            return false;
        };
        // Reads a captured string after the replacement: had the old closure been destroyed by the
        // assignment, this would touch freed memory.
        log.push_back(marker);
        return false;
    };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, n);
    finger.tap({1, 1});
    // The first handler declined its touch, so nothing is held and this second press asks the
    // listener afresh.
    finger.tap({1, 1});
    EXPECT_EQ(joined(log), "first,second");
}

}  // namespace
