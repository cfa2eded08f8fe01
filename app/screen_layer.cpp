/*
 * Turns the engine's touch and key events into calls of a screen's virtual handlers.
 * registerListeners makes the listeners; from then on each touch reaches onTouchBegan,
 * onTouchMoved and the rest, whose defaults record the point in touchPoint_. isHit and topmostHit
 * then tell a screen which picture lies under such a point.
 */
#include "app/screen_layer.h"

#include "engine/director/director.h"

bool ScreenLayer::onTouchBegan(eng::Touch* touch) {
    // An override that does not call takeTouchPoint, or this base handler, leaves getTouchPoint at
    // the previous touch.
    takeTouchPoint(touch);
    return true;
}

void ScreenLayer::onTouchMoved(eng::Touch* touch) { takeTouchPoint(touch); }

void ScreenLayer::onTouchEnded(eng::Touch* touch) { takeTouchPoint(touch); }

void ScreenLayer::onTouchCancelled(eng::Touch* /*touch*/) {}

void ScreenLayer::onKeyReleased(eng::KeyCode /*key*/, int /*platformCode*/) {}

void ScreenLayer::setTouchOn() {
    // The pointer is null until registerListeners has run; the switch then does nothing and
    // isTouchOn answers false.
    if (touchListener_) touchListener_->setEnabled(true);
}

void ScreenLayer::setTouchOff() {
    if (touchListener_) touchListener_->setEnabled(false);
}

bool ScreenLayer::isTouchOn() const { return touchListener_ && touchListener_->isEnabled(); }

void ScreenLayer::registerListeners(bool swallowTouches, bool withKeys) {
    auto& dispatcher = eng::Director::instance().eventDispatcher();

    // Kept in a member so the switches can reach it. The key listener below is not kept, so
    // setTouchOff leaves keys working.
    touchListener_ = eng::EventListenerTouchOneByOne::create();
    touchListener_->setSwallowTouches(swallowTouches);
    // The callbacks hold a bare `this`, so they must not run once the layer is gone.
    touchListener_->onTouchBegan = [this](eng::Touch* t) { return onTouchBegan(t); };
    touchListener_->onTouchMoved = [this](eng::Touch* t) { onTouchMoved(t); };
    touchListener_->onTouchEnded = [this](eng::Touch* t) { onTouchEnded(t); };
    touchListener_->onTouchCancelled = [this](eng::Touch* t) { onTouchCancelled(t); };
    dispatcher.addEventListenerWithSceneGraphPriority(touchListener_.get(), this);

    if (withKeys) {
        auto* keys = eng::EventListenerKeyboard::create();
        keys->onKeyReleased = [this](eng::KeyCode key, int code) { onKeyReleased(key, code); };
        dispatcher.addEventListenerWithSceneGraphPriority(keys, this);
    }
}

eng::Vec2 ScreenLayer::takeTouchPoint(const eng::Touch* touch) {
    const eng::Vec2 gl = eng::Director::instance().convertToGL(touch->getLocationInView());
    touchPoint_ = convertToNodeSpace(gl);
    return touchPoint_;
}

bool isHit(const eng::Node* node, eng::Vec2 point) {
    return node && node->isVisible() && node->getBoundingBox().containsPoint(point);
}

// Children are kept in drawing order, so the last one hit is the one on top.
eng::Node* topmostHit(const eng::Node* parent, eng::Vec2 point) {
    if (!parent) return nullptr;
    const std::vector<eng::Node*>& children = parent->getChildren();
    // A hidden child fails isHit, so the search goes on to the picture beneath it.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (isHit(*it, point)) return *it;
    return nullptr;
}
