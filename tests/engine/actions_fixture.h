#pragma once
// A node in a running scene, driven frame by frame at the game's fixed step.
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/actions.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"

// Test names for parameterised cases that carry a `name`.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param) const {
        return param.param.name;
    }
};

class ActionsTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        scene = eng::Scene::create();
        eng::Director::instance().runWithScene(scene);
        node = eng::Node::create();
        scene->addChild(node);
    }
    void TearDown() override { eng::Director::reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) eng::Director::instance().mainLoop(kStep);
    }
    // Frames until `n` has no running action; `limit` + 1 when it still has one after `limit`.
    static int framesUntilIdle(const eng::Node* n, int limit = 10000) {
        for (int f = 1; f <= limit; ++f) {
            eng::Director::instance().mainLoop(kStep);
            if (n->getNumberOfRunningActions() == 0) return f;
        }
        return limit + 1;
    }

    eng::Scene* scene = nullptr;
    eng::Node* node = nullptr;
};
