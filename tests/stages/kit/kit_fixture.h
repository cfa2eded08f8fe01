#pragma once
// A running scene with one plain stage layer on the headless runner, for the stage kit's parts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/backends/headless/headless_runner.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"

class KitStage : public ::testing::Test {
protected:
    void SetUp() override {
        runner_.createView();
        auto& director = eng::Director::instance();
        director.setDesignResolutionSize(768, 1024, eng::ResolutionPolicy::ExactFit);
        eng::Scene* scene = eng::Scene::create();
        stage_ = eng::Layer::create();
        scene->addChild(stage_);
        director.runWithScene(scene);
        wait(1 / 60.0f);
    }
    void TearDown() override { eng::Director::reset(); }
    void wait(float seconds) { runner_.runFrames(int64_t(std::lround(seconds * 60))); }

    eng::HeadlessRunner runner_{{768, 1024}};
    eng::Layer* stage_ = nullptr;
};
