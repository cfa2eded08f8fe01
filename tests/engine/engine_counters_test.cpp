// The engine's counters of what it holds, which the soak compares round after round: each goes up
// with what is added and back down when it is gone.
#include <gtest/gtest.h>

#include "actions_fixture.h"
#include "engine/director/engine_counters.h"
#include "engine/events/listeners.h"

using namespace eng;

using EngineCountersTest = ActionsTest;

TEST_F(EngineCountersTest, CountARunningActionUntilItEnds) {
    const long before = engineCounters().runningActions;
    node->runAction(MoveBy::create(0.1, {10, 0}));
    EXPECT_EQ(engineCounters().runningActions, before + 1);
    frames(10);
    EXPECT_EQ(engineCounters().runningActions, before);
}

TEST_F(EngineCountersTest, CountANodesListenerUntilTheNodeIsRemoved) {
    const long before = engineCounters().eventListeners;
    Node* child = Node::create();
    scene->addChild(child);
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne::create(),
                                                                                  child);
    EXPECT_EQ(engineCounters().eventListeners, before + 1);
    child->removeFromParent();
    EXPECT_EQ(engineCounters().eventListeners, before);
}

// A node taken off the running scene has its actions paused; once it is gone, nothing is held for it.
TEST_F(EngineCountersTest, ForgetAPausedNodeOnceItIsGone) {
    const EngineCounters before = engineCounters();
    {
        const Ptr<Node> kept(Node::create());
        scene->addChild(kept.get());
        kept->runAction(MoveBy::create(5, {10, 0}));
        kept->removeFromParent(false);
        frames(1);
        EXPECT_EQ(engineCounters().pausedActionTargets, before.pausedActionTargets + 1);
        EXPECT_EQ(engineCounters().runningActions, before.runningActions + 1);
        EXPECT_EQ(engineCounters().liveNodes, before.liveNodes + 1);
    }
    frames(1);
    EXPECT_EQ(engineCounters(), before);
}
