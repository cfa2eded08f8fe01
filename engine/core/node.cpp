/*
 * Implements the scene tree: ownership of children, their drawing order, transforms, opacity and
 * the enter and exit cycle. A parent retains each child and keeps the list sorted by z order and
 * then by arrival, which visit relies on to draw without sorting. Actions, timers and event
 * listeners live in the director's services, keyed by the node, so the node pauses, resumes and
 * removes them there. Entering the stage resumes them and leaving pauses them; cleanup removes
 * them for good. Callbacks may change the tree, so the lifecycle walks go over retained copies of
 * the child list.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/render_queue.h"
#include "engine/scheduler/scheduler.h"

namespace eng {

namespace {
// Starts at 1 and only grows, shared by all nodes, so two siblings never tie on arrival.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}
bool drawsBefore(const Node* a, const Node* b, uint64_t arrivalA, uint64_t arrivalB) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return arrivalA < arrivalB;
}
}  // namespace

Node::~Node() {
    // Children are released here; a node dies only when nothing (action, pool, parent) holds it.
    for (Node* c : children_) {
        // A child that is held elsewhere outlives this node and must not point back to it.
        c->parent_ = nullptr;
        c->release();
    }
    children_.clear();
    // A node may die after the director is gone; the check avoids calling into services that no
    // longer exist.
    if (Director::exists()) {
        Director& d = Director::instance();
        d.actionManager().removeAllActionsFromTarget(this);
        d.scheduler().unscheduleAllForTarget(this);
        d.eventDispatcher().removeEventListenersForTarget(this);
    }
}

void Node::insertSorted(Node* child) {
    // Finds the first sibling that draws after the child. With z orders -1, 0, 0, 2, a newly
    // arrived 0 goes in just before the 2.
    auto it = std::upper_bound(children_.begin(), children_.end(), child, [](const Node* a, const Node* b) {
        return drawsBefore(a, b, a->arrival_, b->arrival_);
    });
    children_.insert(it, child);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    // A node that already has a parent is left where it is; it has to be removed there before it
    // can be added here.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->localZ_ = localZOrder;
    child->tag_ = tag;
    child->arrival_ = nextArrival();
    child->parent_ = this;
    insertSorted(child);
    // Comes last, so onEnter sees the finished link to the parent and its place in the list.
    if (running_) child->onEnter();
}

void Node::setLocalZOrder(int z) {
    localZ_ = z;
    // The new arrival number puts the node in front of siblings with the same z, even when z
    // itself did not change.
    arrival_ = nextArrival();
    if (parent_) {
        auto& siblings = parent_->children_;
        // Searches by pointer, because the node's sort keys have already changed and no longer
        // match its position.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->insertSorted(this);
    }
}

void Node::detachChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Taken off the list before any callback, so a nested removal from onExit or cleanup finds
    // nothing and returns instead of releasing twice. The parent pointer stays valid during those
    // callbacks.
    children_.erase(it);
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    child->parent_ = nullptr;
    // Has to be last, since it may destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* c = getChildByTag(tag)) detachChild(c, cleanup);
}

// Reads the list afresh on each round, so changes made by a child's onExit are respected, and
// takes from the back so the others need not shift.
void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) detachChild(children_.back(), cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* c : children_)
        if (c->name_ == name) return c;
    return nullptr;
}

uint8_t Node::getDisplayedOpacity() const {
    unsigned o = opacity_;
    // Climbs only while the ancestor passes its opacity on; the first that does not ends the
    // chain. Opacity 128 under a cascading parent of 128 gives 128 * 128 / 255 = 64.
    for (const Node* p = parent_; p && p->cascadeOpacity_; p = p->parent_) o = o * p->opacity_ / 255;
    return static_cast<uint8_t>(o);
}

Affine Node::nodeToParentTransform() const {
    const Vec2 ap = getAnchorPointInPoints();
    Vec2 pos = position_;
    if (ignoreAnchor_) pos += ap;  // the lower-left corner stays on the position
    // Applies from right to left: move the anchor to the origin, scale, rotate, then place. With
    // the anchor at (50, 50), scale 2, no rotation and position (200, 200), the corner (0, 0) goes
    // to (-50, -50), then (-100, -100), then (100, 100).
    return Affine::translation(pos.x, pos.y) * Affine::rotationCW(rotation_) * Affine::scaling(scaleX_, scaleY_) *
           Affine::translation(-ap.x, -ap.y);
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Each ancestor multiplies from the left, so the node's own transform is applied first and the
    // root's last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::getBoundingBox() const {
    // The result is in the parent's coordinates and covers the node's own size, not its children.
    return nodeToParentTransform().applyToRect(Rect({0, 0}, size_));
}

// --- actions ---------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The last argument marks the action as paused when the node is not on stage; the resume in
    // onEnter then sets it going.
    Director::instance().actionManager().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { Director::instance().actionManager().removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action); }
void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return Director::instance().actionManager().getActionByTag(tag, this); }
int Node::getNumberOfRunningActions() const {
    return Director::instance().actionManager().getNumberOfRunningActionsInTarget(this);
}

// --- scheduling ------------------------------------------------------------------------------

void Node::schedule(Callback cb, const std::string& key, float interval, int repeat, float delay) {
    Scheduler& s = Director::instance().scheduler();
    s.schedule(std::move(cb), this, key, interval, repeat, delay);
    // The scheduler is told about the new timer first and then paused for this node, so nothing
    // ticks before onEnter resumes it.
    if (!running_) s.pauseTarget(this);
}

void Node::scheduleOnce(Callback cb, float delay, const std::string& key) { schedule(std::move(cb), key, 0, 0, delay); }
void Node::unschedule(const std::string& key) { Director::instance().scheduler().unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return Director::instance().scheduler().isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { Director::instance().scheduler().unscheduleAllForTarget(this); }

void Node::scheduleUpdate() {
    Scheduler& s = Director::instance().scheduler();
    s.scheduleUpdate(this);
    if (!running_) s.pauseTarget(this);
}

void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }

// --- lifecycle -------------------------------------------------------------------------------

void Node::onEnter() {
    // Set before the children are visited, so a child added meanwhile is entered by addChild
    // itself; the running_ check in the loop then keeps it from entering twice.
    running_ = true;
    resume();
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<Ptr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this && !c->running_) c->onEnter();
}

void Node::onExit() {
    running_ = false;
    pause();
    std::vector<Ptr<Node>> kids(children_.begin(), children_.end());
    // Children that were already removed or exited by an earlier callback are no longer running
    // and are skipped.
    for (auto& c : kids)
        if (c->running_) c->onExit();
}

// Covers the whole subtree, whether or not it is running. Afterwards the nodes can be added again,
// but their actions, timers and listeners are gone.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().eventDispatcher().removeEventListenersForTarget(this);
    std::vector<Ptr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids) c->cleanup();
}

// Affects this node alone; a whole subtree is paused or resumed through onExit and onEnter, which
// walk the children.
void Node::pause() {
    Director& d = Director::instance();
    d.actionManager().pauseTarget(this);
    d.scheduler().pauseTarget(this);
    d.eventDispatcher().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Director& d = Director::instance();
    d.actionManager().resumeTarget(this);
    d.scheduler().resumeTarget(this);
    d.eventDispatcher().resumeEventListenersForTarget(this);
}

// --- drawing ---------------------------------------------------------------------------------

void Node::visit(RenderQueue& queue, const Affine& parentToTarget, uint8_t parentOpacity) {
    // Hides the whole subtree, since children are reached only from here.
    if (!visible_) return;
    const Affine toTarget = parentToTarget * nodeToParentTransform();
    const uint8_t shown = static_cast<uint8_t>(unsigned(opacity_) * parentOpacity / 255);
    // Without cascading, children start again from full opacity: a node at 128 under 255 is drawn
    // at 128 but passes on 255.
    const uint8_t passOn = cascadeOpacity_ ? shown : 255;
    size_t i = 0;
    // The sorted list has the negative z orders in front, so this loop draws what lies behind the
    // node, and the one after draw continues from the same index with the rest.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) children_[i]->visit(queue, toTarget, passOn);
    draw(queue, toTarget, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(queue, toTarget, passOn);
}

}  // namespace eng
