#pragma once
// The frame every screen shares: one layer class alone in its scene, one one-by-one touch listener
// and one key listener bound to the layer's handlers, and a switch for touch handling.
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/events/key_code.h"
#include "engine/events/listeners.h"

class ScreenLayer : public eng::Layer {
public:
    // Touch handlers; began claims every touch by default.
    virtual bool onTouchBegan(eng::Touch* touch);
    virtual void onTouchMoved(eng::Touch* touch);
    virtual void onTouchEnded(eng::Touch* touch);
    // The touch will not end here: the system took it (the app left the foreground, the window
    // changed) or an overlay covered the screen. Whatever the touch held is let go; nothing else
    // happens, as no finger was lifted anywhere. Nothing by default.
    virtual void onTouchCancelled(eng::Touch* touch);
    virtual void onKeyReleased(eng::KeyCode key, int platformCode);

    // Enable or disable this layer's touch listener; it stays registered either way.
    void setTouchOn();
    void setTouchOff();
    bool isTouchOn() const;

    // The last touch point, in this layer's own space.
    eng::Vec2 getTouchPoint() const { return touchPoint_; }

protected:
    // Called last by an initialiser. Binds began, moved, ended and cancelled (and the key release when
    // withKeys) to this layer's handlers, registered with scene-graph priority on the layer.
    void registerListeners(bool swallowTouches, bool withKeys = true);
    // Location in view, to design units, into this layer's space; kept as the last touch point.
    eng::Vec2 takeTouchPoint(const eng::Touch* touch);

    eng::Vec2 touchPoint_;
    eng::Ptr<eng::EventListenerTouchOneByOne> touchListener_;
};

// True when `point`, in the node's parent's space, lies in the node's bounding box.
bool isHit(const eng::Node* node, eng::Vec2 point);
// Of the children of `parent` whose boxes hold `point` (in `parent`'s space), the one drawn on
// top; nullptr for none. One touch picks one thing where pictures overlap.
eng::Node* topmostHit(const eng::Node* parent, eng::Vec2 point);

// Constructs and initialises the layer; nullptr (and the layer destroyed) if its initialiser fails.
template <class L>
L* createScreenLayer() {
    return eng::makeAutoreleased<L>();
}

// An empty scene holding one new layer of class L; a layer that fails to build leaves it empty.
template <class L>
eng::Scene* createSceneWithLayer() {
    eng::Scene* scene = eng::Scene::create();
    if (L* layer = createScreenLayer<L>()) scene->addChild(layer);
    return scene;
}
