#pragma once
// Callbacks owned by a node: every frame, at an interval, or once after a delay.
//
// Timing: a callback scheduled in a frame first counts that frame's dt in the next timer phase
// (the same frame when scheduled from a touch or key handler). An interval callback fires when its
// elapsed time reaches the interval (within kTimeEpsilon) and keeps the remainder, so a 0.1 s
// callback fires every 6th frame of 1/60 s without drift. At most one call per frame.
#include <functional>
#include <string>
#include <vector>

namespace eng {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;

    // repeat: extra calls after the first, -1 forever. delay < 0: first call after one interval.
    void schedule(Callback cb, Node* owner, const std::string& key, float interval, int repeat, float delay);
    void unschedule(const std::string& key, const Node* owner);
    void unscheduleAllForTarget(const Node* owner);
    bool isScheduled(const std::string& key, const Node* owner) const;
    void scheduleUpdate(Node* owner);
    void unscheduleUpdate(const Node* owner);
    void pauseTarget(const Node* owner);
    void resumeTarget(const Node* owner);
    // One frame: per-frame updates first, then timers, each in order of scheduling.
    void update(float dt);
    void removeAll();
    // Per-frame updates and timers still to run.
    size_t callbackCount() const;

private:
    struct Timer {
        Callback cb;
        Node* owner;
        std::string key;
        double interval;
        double delay;  // time before the first call
        long long remaining;  // calls left after the next one; -1 forever
        double elapsed = 0;
        bool fired = false;  // the first call (after `delay`) has happened
        bool removed = false;
    };
    bool isPaused(const Node* owner) const;
    void compact();

    std::vector<Timer> timers_;
    std::vector<Node*> updates_;
    std::vector<const Node*> paused_;
    bool updating_ = false;
};

}  // namespace eng
