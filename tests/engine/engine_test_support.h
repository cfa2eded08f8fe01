#pragma once
// Helpers shared by the engine tests: a fixture with a running scene on a 768 x 1024 window,
// fingers that touch design points, and probes that notice when a node dies.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/events/listeners.h"
#include "engine/render/texture_cache.h"

namespace eng::testing {

inline constexpr float kFrame = 1.0f / 60;

inline void runFrames(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(dt);
}

// One finger, driven by design points and sent through the dispatcher as window pixels.
class Finger {
public:
    explicit Finger(int id = 0) { touch_.id = id; }
    void down(Vec2 design) {
        touch_.startLocationInView = touch_.previousLocationInView = touch_.locationInView = toView(design);
        send(TouchPhase::Began);
    }
    void move(Vec2 design) {
        touch_.previousLocationInView = touch_.locationInView;
        touch_.locationInView = toView(design);
        send(TouchPhase::Moved);
    }
    void up() { send(TouchPhase::Ended); }
    void cancel() { send(TouchPhase::Cancelled); }
    void tap(Vec2 design) { down(design); up(); }

private:
    static Vec2 toView(Vec2 design) { return Director::instance().convertToUI(design); }
    void send(TouchPhase phase) { Director::instance().eventDispatcher().dispatchTouch(phase, &touch_); }
    Touch touch_;
};

// A node that raises a flag when it is destroyed.
class DeathProbe : public Node {
public:
    static DeathProbe* create(bool* died) {
        auto* n = makeAutoreleased<DeathProbe>();
        n->died_ = died;
        return n;
    }
    ~DeathProbe() override {
        if (died_) *died_ = true;
    }

private:
    bool* died_ = nullptr;
};

// An endless action that counts its steps.
class CountingAction : public ActionInterval {
public:
    static CountingAction* create(int* steps) {
        auto* a = new CountingAction();
        a->initWithDuration(1e9);
        a->steps_ = steps;
        a->autorelease();
        return a;
    }
    void update(float /*t*/) override { ++*steps_; }

private:
    int* steps_ = nullptr;
};

// A touch listener on `node` that records its phases as "<name>:<b|m|e|c>" into `log`.
inline EventListenerTouchOneByOne* recordTouches(Node* node, std::string name, std::vector<std::string>& log,
                                                 bool claims = true, bool swallows = false) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallows);
    l->onTouchBegan = [&log, name, claims](Touch*) {
        log.push_back(name + ":b");
        return claims;
    };
    l->onTouchMoved = [&log, name](Touch*) { log.push_back(name + ":m"); };
    l->onTouchEnded = [&log, name](Touch*) { log.push_back(name + ":e"); };
    l->onTouchCancelled = [&log, name](Touch*) { log.push_back(name + ":c"); };
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(l, node);
    return l;
}

inline std::string joined(const std::vector<std::string>& parts) {
    std::string s;
    for (const auto& p : parts) s += (s.empty() ? "" : ",") + p;
    return s;
}

// A portrait 768 x 1024 window and design with one running scene.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director& d = Director::instance();
        d.setFrameSize({768, 1024});
        d.setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
        scene = Scene::create();
        d.runWithScene(scene);
    }
    void TearDown() override {
        Director::reset();
        TextureCache::instance().clear();
    }
    // Registers a picture of the given size under `name`.
    static void addPicture(const std::string& name, int w, int h) {
        auto* t = new Texture(w, h);
        TextureCache::instance().put(name, t);
        t->release();
    }

    Scene* scene = nullptr;
};

}  // namespace eng::testing
