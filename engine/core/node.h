#pragma once
// The scene-graph node: a tree of children kept in draw order, with a transform, opacity, colour,
// visibility, tags, actions and scheduled callbacks.
//
// Geometry follows the design space: y up, rotation in degrees clockwise. The node's content box is
// (0,0)..contentSize in its own space; its anchor point (fractions of the content size) sits at its
// position in the parent, and scale and rotation turn about the anchor. A node that ignores its anchor
// for position (layers and scenes) is placed by its lower-left corner instead, yet still scales and
// turns about the anchor.
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/action.h"
#include "engine/core/live_count.h"
#include "engine/core/ref.h"
#include "engine/math/affine.h"
#include "engine/math/color.h"

namespace eng {

class RenderQueue;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create() { return makeAutoreleased<Node>(); }
    virtual bool init() { return true; }
    ~Node() override;

    // --- tree ---------------------------------------------------------------------------------
    // Children are ordered by local draw order, and by order of arrival among equal draw orders.
    void addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : kInvalidTag); }
    void addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : kInvalidTag); }
    void addChild(Node* child, int localZOrder, int tag);
    // Detaches the child; with cleanup its actions, callbacks and listeners go too.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    Node* getParent() const { return parent_; }

    // Changing the draw order moves the node behind later arrivals of the same order.
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    // Draw order across the whole scene; higher draws later and gets touches first.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float getGlobalZOrder() const { return globalZ_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& getName() const { return name_; }

    // --- geometry -----------------------------------------------------------------------------
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const { return {anchor_.x * size_.width, anchor_.y * size_.height}; }
    virtual void setContentSize(Size s) { size_ = s; }
    Size getContentSize() const { return size_; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchor_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) { scaleX_ = sx; scaleY_ = sy; }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    float getScale() const { return scaleX_; }  // the horizontal scale, as callers of a uniform scale expect
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; }
    float getRotation() const { return rotation_; }
    void setFlippedX(bool f) { flipX_ = f; }
    bool isFlippedX() const { return flipX_; }

    // --- look ---------------------------------------------------------------------------------
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    void setColor(Color3B c) { color_ = c; }
    Color3B getColor() const { return color_; }
    // When on, children multiply their opacity by this node's displayed opacity.
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    // Opacity after the cascade of ancestors that pass theirs on.
    uint8_t getDisplayedOpacity() const;

    // --- transforms ---------------------------------------------------------------------------
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }
    Vec2 convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }
    // The content box in the parent's space (axis-aligned bounds under rotation).
    Rect getBoundingBox() const;

    // --- actions ------------------------------------------------------------------------------
    // Runs the action on this node; it starts stepping on the next update while the node is running.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // Top-level actions still running on this node (a sequence counts once).
    int getNumberOfRunningActions() const;

    // --- scheduled callbacks ------------------------------------------------------------------
    using Callback = std::function<void(float dt)>;
    // Every `interval` seconds (0: every frame), `repeat` extra times after the first (-1: forever),
    // the first call after `delay` (or after one interval when delay < 0).
    void schedule(Callback cb, const std::string& key, float interval = 0, int repeat = -1, float delay = -1);
    void scheduleOnce(Callback cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();
    // Calls update(dt) every frame while running.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}

    // --- lifecycle ----------------------------------------------------------------------------
    // Called when the node joins (leaves) a running scene; subclasses call the base.
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, callbacks and event listeners of this node and its children.
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // Pauses or resumes this node's own actions, callbacks and listeners.
    void pause();
    void resume();

    // --- drawing ------------------------------------------------------------------------------
    // Visits children with negative draw order, draws itself, then the rest. `parentToTarget`
    // maps the parent's space to target pixels.
    virtual void visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity = 255);
    // Adds this node's own quads; the plain node draws nothing.
    virtual void draw(RenderQueue& /*queue*/, const Affine& /*toTarget*/, uint8_t /*opacity*/) {}

    Node() = default;

private:
    void insertSorted(Node* child);
    void detachChild(Node* child, bool cleanup);

    std::vector<Node*> children_;  // each retained
    Node* parent_ = nullptr;
    int localZ_ = 0;
    uint64_t arrival_ = 0;
    float globalZ_ = 0;
    int tag_ = kInvalidTag;
    std::string name_;

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    bool ignoreAnchor_ = false;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool flipX_ = false;

    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool cascadeOpacity_ = false;

    bool running_ = false;
    LiveCount<Node> counted_;
};

}  // namespace eng
