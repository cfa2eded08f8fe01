/*
 * Runs per-frame node updates and keyed timers from update(). Removal only marks a timer or nulls
 * an update slot, and compact() drops such entries when no pass is running, so callbacks may
 * schedule and unschedule while the lists are walked by index. Entries added to a list during its
 * own walk lie beyond the count taken at the start and wait for the next frame.
 */
#include "engine/scheduler/scheduler.h"

#include <algorithm>

#include "engine/actions/action.h"
#include "engine/core/node.h"

namespace eng {

void Scheduler::schedule(Callback cb, Node* owner, const std::string& key, float interval, int repeat,
                         float delay) {
    // Rescheduling a key replaces its timer, keeping one callback per key and owner.
    for (auto& t : timers_)
        if (!t.removed && t.owner == owner && t.key == key) t.removed = true;
    // A negative interval becomes 0, which is due every frame. A negative delay takes the
    // interval: interval 2 with delay -1 first fires after 2 s.
    const double iv = std::max(0.0f, interval);
    timers_.push_back({std::move(cb), owner, key, iv, delay < 0 ? iv : static_cast<double>(delay),
                       repeat < 0 ? -1 : repeat});
    if (!updating_) compact();
}

void Scheduler::unschedule(const std::string& key, const Node* owner) {
    for (auto& t : timers_)
        if (t.owner == owner && t.key == key) t.removed = true;
    if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(const Node* owner) {
    for (auto& t : timers_)
        if (t.owner == owner) t.removed = true;
    unscheduleUpdate(owner);
    // Owners are compared by address, so a paused entry left behind could pause a later node at
    // the same address.
    std::erase(paused_, owner);
    if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const Node* owner) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const Timer& t) { return !t.removed && t.owner == owner && t.key == key; });
}

void Scheduler::scheduleUpdate(Node* owner) {
    if (std::find(updates_.begin(), updates_.end(), owner) == updates_.end()) updates_.push_back(owner);
}

void Scheduler::unscheduleUpdate(const Node* owner) {
    // Null out rather than erase so an update loop in progress keeps its indices.
    for (auto& u : updates_)
        if (u == owner) u = nullptr;
    if (!updating_) std::erase(updates_, nullptr);
}

void Scheduler::pauseTarget(const Node* owner) {
    // Pauses do not nest: an owner is listed once, and one resumeTarget() undoes any number of
    // pauses.
    if (!isPaused(owner)) paused_.push_back(owner);
}

void Scheduler::resumeTarget(const Node* owner) { std::erase(paused_, owner); }

bool Scheduler::isPaused(const Node* owner) const {
    return std::find(paused_.begin(), paused_.end(), owner) != paused_.end();
}

void Scheduler::update(float dt) {
    updating_ = true;
    const size_t updateCount = updates_.size();
    for (size_t i = 0; i < updateCount; ++i) {
        Node* n = updates_[i];
        if (!n || isPaused(n)) continue;
        Ptr<Node> hold(n);
        n->update(dt);
    }
    const size_t count = timers_.size();  // timers added during this pass start next frame
    for (size_t i = 0; i < count; ++i) {
        // A paused timer skips the dt as well, so it resumes with the elapsed time it had.
        if (timers_[i].removed || isPaused(timers_[i].owner)) continue;
        Timer& t = timers_[i];
        t.elapsed += dt;
        const double due = t.fired ? t.interval : t.delay;
        if (t.elapsed + kTimeEpsilon < due) continue;
        // Carries the overshoot: due 0.1 reached at 0.13 leaves 0.03 for the next call. Firing
        // slightly early, within kTimeEpsilon, would leave a negative value, which is raised to 0.
        t.elapsed = std::max(0.0, t.elapsed - due);
        t.fired = true;
        // Read before the decrement: repeat 2 fires with 2, 1 and 0 remaining, and the third call
        // is the last. The timer is marked removed before its callback runs, so the callback can
        // schedule the same key afresh.
        const bool last = t.remaining == 0;
        if (t.remaining > 0) --t.remaining;
        if (last) t.removed = true;
        // Copy: the callback may schedule (and so grow the vector) or remove its own owner.
        Callback cb = t.cb;
        Ptr<Node> hold(t.owner);
        // The callback gets the nominal wait, not the time that really passed.
        cb(static_cast<float>(due));
    }
    updating_ = false;
    compact();
}

void Scheduler::removeAll() {
    for (auto& t : timers_) t.removed = true;
    for (auto& u : updates_) u = nullptr;
    paused_.clear();
    if (!updating_) compact();
}

void Scheduler::compact() {
    std::erase_if(timers_, [](const Timer& t) { return t.removed; });
    std::erase(updates_, nullptr);
}

size_t Scheduler::callbackCount() const {
    size_t n = 0;
    for (const Timer& t : timers_) n += !t.removed;
    for (const Node* u : updates_) n += u != nullptr;
    return n;
}

}  // namespace eng
