#include "engine/director/director.h"

#include "engine/core/scene.h"
#include "engine/director/transition_scene.h"
#include "engine/render/render_queue.h"

namespace eng {

namespace {
// Stays valid while the director's destructor runs, so nodes dying then can still reach it.
Director* current = nullptr;
}  // namespace

Director::Director() = default;

Director::~Director() {
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
    }
    running_ = nullptr;
    next_ = nullptr;
    AutoreleasePool::instance().drain();
    actions_.removeAll();
    scheduler_.removeAll();
    events_.removeAll();
}

Director& Director::instance() {
    if (!current) current = new Director();
    return *current;
}

bool Director::exists() { return current != nullptr; }

void Director::reset() {
    AutoreleasePool::instance().drain();
    delete current;
    current = nullptr;
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy /*policy*/) {
    designSize_ = {width, height};
}

float Director::getScaleX() const {
    return hasDesignResolution() ? frameSize_.width / designSize_.width : 1.0f;
}
float Director::getScaleY() const {
    return hasDesignResolution() ? frameSize_.height / designSize_.height : 1.0f;
}

Vec2 Director::convertToGL(Vec2 p) const {
    return {p.x / getScaleX(), (frameSize_.height - p.y) / getScaleY()};
}

Vec2 Director::convertToUI(Vec2 p) const {
    return {p.x * getScaleX(), frameSize_.height - p.y * getScaleY()};
}

Rect Director::designRectToWindowPixels(const Rect& r) const {
    const float sx = getScaleX(), sy = getScaleY();
    return {r.minX() * sx, frameSize_.height - r.maxY() * sy, r.size.width * sx, r.size.height * sy};
}

Affine Director::designToPixels() const { return Affine::scaling(getScaleX(), getScaleY()); }

void Director::runWithScene(Scene* scene) {
    if (running_) {
        replaceScene(scene);
        return;
    }
    next_ = scene;
    setNextScene();
}

void Director::replaceScene(Scene* scene) {
    if (scene) next_ = scene;
}

void Director::setNextScene() {
    Ptr<Scene> old = running_;
    Ptr<Scene> incoming = next_;
    next_ = nullptr;
    if (incoming == old) return;
    auto* transition = dynamic_cast<TransitionScene*>(incoming.get());
    if (old) {
        if (auto* leaving = dynamic_cast<TransitionScene*>(old.get())) leaving->setSuccessor(incoming.get());
        old->onExit();
        // A transition cleans up the scene it replaces when it leaves; until then a touch that
        // scene claimed (the press that asked for the change) is still heard to its end.
        if (transition) events_.keepClaimedTouches(old.get());
        else old->cleanup();
    }
    running_ = incoming;
    sceneChanged_ = true;
    ++sceneChanges_;
    if (running_) {
        // A transition keeps the scene it replaces to draw it; the scene it hands over to has
        // already entered with it.
        if (transition) transition->setOutScene(old.get());
        if (!running_->isRunning()) running_->onEnter();
        if (sceneListener_ && !transition) sceneListener_(running_.get());
    }
    // `old` is released only once the frame is over and nothing in it still runs.
    if (old) old->autorelease()->retain();
}

void Director::mainLoop(float dt) {
    // The clock moves first, so what actions and callbacks do this frame is stamped with the time
    // their dt brings them to: a 1 s delay started at 0 fires at 1.000.
    ++frames_;
    totalTime_ = static_cast<double>(frames_) * interval_;
    if (!paused_) {
        actions_.update(dt);
        scheduler_.update(dt);
    }
    if (next_) setNextScene();
    AutoreleasePool::instance().drain();
    if (spareWork_ && !sceneChanged_) spareWork_();
    sceneChanged_ = false;
}

void Director::visitScene(RenderQueue& queue) {
    if (running_) running_->visit(queue, designToPixels());
}

}  // namespace eng
