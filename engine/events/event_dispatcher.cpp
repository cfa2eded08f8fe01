/*
 * Routes each touch and key to the registered listeners, asking them in an order worked out afresh
 * from the running scene. A press goes through that order and records in claims_ which listeners
 * accepted it; the later phases of that touch id go to those claimants and to nobody else. Keys
 * make no claims and reach every usable listener. Handlers may add or remove listeners, nodes and
 * touches, so dispatch loops run over copies and check registered_ again before each call. Every
 * path that unregisters a listener must also take it out of claims_.
 */
#include "engine/events/event_dispatcher.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/node.h"
#include "engine/core/scene.h"
#include "engine/director/director.h"

namespace eng {

namespace {

// Draw position of every node of the running scene: later means drawn on top.
struct DrawRank {
    // Compared before index, so a node with a higher global z is asked first wherever it stands in
    // the tree.
    float globalZ;
    size_t index;
};

// Numbers the nodes in drawing order: children with a negative local z, then the node itself, then
// the other children. A parent with children at local z -1, 0 and 2 gives them 0, 2 and 3 and
// takes 1 itself. The first loop stops at the first child that is not negative, so the children
// must already be sorted by local z.
void rank(const Node* n, std::unordered_map<const Node*, DrawRank>& out, size_t& counter) {
    const auto& kids = n->getChildren();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) rank(kids[i], out, counter);
    out[n] = {n->getGlobalZOrder(), counter++};
    for (; i < kids.size(); ++i) rank(kids[i], out, counter);
}

// The root counts as part of its own subtree. A null root matches nothing, which is why
// cancelClaimedTouches tests for null itself.
bool inSubtree(const Node* n, const Node* root) {
    for (; n; n = n->getParent())
        if (n == root) return true;
    return false;
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node || listener->registered_) return;
    listener->node_ = node;
    listener->registered_ = true;
    // A node outside the running scene starts its listener paused; resumeEventListenersForTarget
    // is what lets it hear.
    listener->paused_ = !node->isRunning();
    listeners_.emplace_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int priority) {
    // Priority 0 is refused: it lies on neither side of the node listeners, and ordered would put
    // it after them.
    if (!listener || listener->registered_ || priority == 0) return;
    listener->fixedPriority_ = priority;
    listener->registered_ = true;
    listener->paused_ = false;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener) return;
    // Cleared first, because the erase may drop a reference the listener lives by, and because
    // dropRemovedClaimants and running dispatch loops go by this flag.
    listener->registered_ = false;
    std::erase_if(listeners_, [&](const Ptr<EventListener>& l) { return l.get() == listener; });
    dropRemovedClaimants();
}

void EventDispatcher::removeEventListenersForTarget(const Node* node, bool recursive) {
    std::erase_if(listeners_, [&](const Ptr<EventListener>& l) {
        const bool hit = l->node_ && (l->node_ == node || (recursive && inSubtree(l->node_, node)));
        if (hit) l->registered_ = false;
        return hit;
    });
    dropRemovedClaimants();
}

// Must follow each removal: node_ is a plain pointer, and cancelClaimedTouches climbs from it
// without looking at registered_.
void EventDispatcher::dropRemovedClaimants() {
    for (Claim& claim : claims_)
        std::erase_if(claim.claimants, [](const Claimant& c) { return !c.listener->registered_; });
    std::erase_if(claims_, [](const Claim& claim) { return claim.claimants.empty(); });
}

void EventDispatcher::pauseEventListenersForTarget(const Node* node, bool recursive) {
    for (auto& l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && inSubtree(l->node_, node)))) l->paused_ = true;
}

void EventDispatcher::resumeEventListenersForTarget(const Node* node, bool recursive) {
    for (auto& l : listeners_)
        if (l->node_ && (l->node_ == node || (recursive && inSubtree(l->node_, node)))) l->paused_ = false;
}

void EventDispatcher::removeAll() {
    // Dispatch loops still running hold their own copies, and this flag is what makes them skip
    // these listeners. The claims end without a cancel being heard.
    for (auto& l : listeners_) l->registered_ = false;
    listeners_.clear();
    claims_.clear();
}

// The mark sits on the claimant, not on the listener, so a paused listener hears out this touch
// but still gets no new one.
void EventDispatcher::keepClaimedTouches(const Node* root) {
    for (auto& claim : claims_)
        for (auto& c : claim.claimants)
            if (c.listener->node_ && inSubtree(c.listener->node_, root)) c.heardWhilePaused = true;
}

// One claimant under root ends the whole touch, so claimants outside root hear the cancel too.
// With a root given, a touch claimed by fixed-priority listeners alone goes on.
void EventDispatcher::cancelClaimedTouches(const Node* root) {
    std::vector<Claim> ending;
    std::erase_if(claims_, [&](const Claim& claim) {
        const bool under = !root || std::any_of(claim.claimants.begin(), claim.claimants.end(), [&](const Claimant& c) {
                               return c.listener->node_ && inSubtree(c.listener->node_, root);
                           });
        if (under) ending.push_back(claim);
        return under;
    });
    // The claims are gone before any handler runs: a handler may start or cancel touches itself.
    for (Claim& claim : ending) cancel(claim, &claim.last);
}

void EventDispatcher::endWithCancel(std::vector<Claim>::iterator claim, Touch* touch) {
    // Copied because the erase invalidates the iterator.
    const Claim lost = *claim;
    claims_.erase(claim);
    cancel(lost, touch);
}

void EventDispatcher::cancel(const Claim& claim, Touch* touch) {
    for (const Claimant& c : claim.claimants) {
        auto* t = static_cast<EventListenerTouchOneByOne*>(c.listener.get());
        // Tested at each turn, since the handler before may have removed this listener, and its
        // node must not be touched after that.
        if (!t->registered_ || !t->onTouchCancelled) continue;
        const auto handler = t->onTouchCancelled;
        const Ptr<Node> keep(t->node_);
        handler(touch);
    }
}

bool EventDispatcher::usable(const EventListener& l) { return l.registered_ && l.enabled_ && !l.paused_; }

std::vector<Ptr<EventListener>> EventDispatcher::ordered(bool touch) const {
    std::unordered_map<const Node*, DrawRank> ranks;
    size_t counter = 0;
    // Without a running scene no node is ranked, and only fixed-priority listeners are returned.
    if (const Scene* s = Director::instance().getRunningScene()) rank(s, ranks, counter);

    std::vector<Ptr<EventListener>> before, nodes, after;
    for (const auto& l : listeners_) {
        const bool isTouch = dynamic_cast<const EventListenerTouchOneByOne*>(l.get()) != nullptr;
        if (isTouch != touch) continue;
        if (!l->node_) {
            (l->fixedPriority_ < 0 ? before : after).push_back(l);
        } else if (ranks.contains(l->node_)) {
            nodes.push_back(l);
        }
    }
    auto byPriority = [](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
        return a->fixedPriority_ < b->fixedPriority_;
    };
    // Stable sorts keep registration order among equals, including several listeners on one node.
    // Fixed priorities 3, -1 and -5 come out as -5, -1, the node listeners, then 3.
    std::stable_sort(before.begin(), before.end(), byPriority);
    std::stable_sort(after.begin(), after.end(), byPriority);
    std::stable_sort(nodes.begin(), nodes.end(), [&](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
        const DrawRank& ra = ranks.at(a->node_);
        const DrawRank& rb = ranks.at(b->node_);
        if (ra.globalZ != rb.globalZ) return ra.globalZ > rb.globalZ;
        return ra.index > rb.index;
    });
    before.insert(before.end(), nodes.begin(), nodes.end());
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch) {
    if (!touch) return;
    // A point that is not a number reaches no handler: a press or move there is dropped, and a
    // release there ends the touch as a cancel does.
    const Vec2 at = touch->locationInView;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) {
        if (phase == TouchPhase::Began || phase == TouchPhase::Moved) return;
        phase = TouchPhase::Cancelled;
    }
    if (phase == TouchPhase::Began) {
        // A touch that begins again without having ended was lost on the way: its claimants let go.
        const auto stale = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == touch->id; });
        if (stale != claims_.end()) endWithCancel(stale, touch);
        // Kept out of claims_ until the loop ends, so dropRemovedClaimants cannot reach it and
        // removed claimants are filtered out below.
        Claim claim{touch->id, {}, *touch};
        for (auto& l : ordered(true)) {
            auto* t = static_cast<EventListenerTouchOneByOne*>(l.get());
            if (!usable(*t) || !t->onTouchBegan) continue;
            // Copies: a handler may replace itself or remove its own node while it runs.
            const auto began = t->onTouchBegan;
            const Ptr<Node> keep(t->node_);
            if (began(touch)) {
                claim.claimants.push_back({l});
                if (t->isSwallowTouches()) break;
            }
        }
        // A handler may have removed a listener that claimed the touch before it.
        std::erase_if(claim.claimants, [](const Claimant& c) { return !c.listener->registered_; });
        if (!claim.claimants.empty()) claims_.push_back(std::move(claim));
        return;
    }
    auto it = std::find_if(claims_.begin(), claims_.end(), [&](const Claim& c) { return c.touchId == touch->id; });
    // Nobody claimed the press, or the claim has already ended.
    if (it == claims_.end()) return;
    if (phase == TouchPhase::Cancelled) {
        endWithCancel(it, touch);
        return;
    }
    std::vector<Claimant> claimed = it->claimants;  // handlers may start a new touch
    // A move keeps the claim and refreshes the copy that cancelClaimedTouches hands out; an end
    // drops the claim before any handler runs.
    if (phase == TouchPhase::Moved) it->last = *touch;
    else claims_.erase(it);
    for (auto& c : claimed) {
        auto* t = static_cast<EventListenerTouchOneByOne*>(c.listener.get());
        const bool hears = usable(*t) || (c.heardWhilePaused && t->registered_ && t->enabled_);
        if (!hears) continue;
        // Copies: a handler may replace itself or remove its own node while it runs.
        const auto handler = phase == TouchPhase::Moved ? t->onTouchMoved : t->onTouchEnded;
        const Ptr<Node> keep(t->node_);
        if (handler) handler(touch);
        // A listener that swallowed the press is already the last claimant, so this matters when
        // swallowing was turned on after the claim.
        if (t->isSwallowTouches()) break;
    }
}

void EventDispatcher::dispatchKey(bool pressed, KeyCode code, int platformCode) {
    for (auto& l : ordered(false)) {
        // ordered(false) returns whatever is not a touch listener, so the type is checked here.
        auto* k = dynamic_cast<EventListenerKeyboard*>(l.get());
        if (!k || !usable(*k)) continue;
        const auto handler = pressed ? k->onKeyPressed : k->onKeyReleased;
        const Ptr<Node> keep(k->node_);
        if (handler) handler(code, platformCode);
    }
}

}  // namespace eng
