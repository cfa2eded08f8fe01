#pragma once
// Actions made of other actions. Parts are driven by time with advanceTo(): when a part ends, the
// time left in that step goes straight on to the next part (or the next repetition), and
// zero-length parts at a boundary all happen in that same step. So [move 0.5 s, move 0.5 s] takes
// exactly 60 steps of 1/60 s and a call-back after the first move fires in its 30th step.
//
// A part may stop its own composite (a call-back that stops the node's actions, remove-self);
// the composite then does nothing more in that step. Used through an easing, update(t) moves a
// composite forward to t of its duration; it never moves back.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/actions/action.h"

namespace eng {

// Shared by the composites: notices when a part stopped or restarted this action mid-step.
class ActionComposite : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;

protected:
    // Upper bound on part restarts within one step, so tiny or zero-length parts cannot hang a frame.
    static constexpr int kMaxRestartsPerStep = 10000;
    // True when the action was stopped or restarted since `run` was read from run_.
    bool interrupted(uint64_t run) const { return run != run_ || !target_; }
    uint64_t run_ = 0;
};

// Runs its parts one after another; its duration is the sum of theirs. Each part starts (and so
// takes its start values) only when the one before it ends.
class Sequence : public ActionComposite {
public:
    static Sequence* create(std::initializer_list<FiniteTimeAction*> parts) {
        return makeAutoreleased<Sequence>(std::vector<FiniteTimeAction*>(parts));
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& parts) { return makeAutoreleased<Sequence>(parts); }
    bool init(const std::vector<FiniteTimeAction*>& parts);  // null parts are skipped

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= parts_.size(); }
    void advanceTo(double elapsed) override;
    void update(float t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<double> starts_;  // start time of each part within the sequence
    size_t current_ = 0;
};

// Runs its parts together; its duration is the longest part's. Shorter parts end early and hold.
class Spawn : public ActionComposite {
public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> parts) {
        return makeAutoreleased<Spawn>(std::vector<FiniteTimeAction*>(parts));
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& parts) { return makeAutoreleased<Spawn>(parts); }
    bool init(const std::vector<FiniteTimeAction*>& parts);  // null parts are skipped

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return finished_ >= parts_.size(); }
    void advanceTo(double elapsed) override;
    void update(float t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> parts_;
    std::vector<bool> partDone_;
    size_t finished_ = 0;
};

// Runs an action `times` times in a row, restarting it each time. Durations are kept in double
// precision and counts in 64 bits, so the largest count (4294967295) runs practically forever.
// A zero-length action is repeated in the step it starts (at most kMaxRestartsPerStep times a step).
class Repeat : public ActionComposite {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times) {
        return makeAutoreleased<Repeat>(action, times);
    }
    bool init(FiniteTimeAction* action, unsigned int times);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return completed_ >= times_; }
    void advanceTo(double elapsed) override;
    void update(float t) override;
    // Repetitions finished so far.
    uint64_t getCompleted() const { return completed_; }

private:
    Ptr<FiniteTimeAction> inner_;
    uint64_t times_ = 0;
    uint64_t completed_ = 0;
};

// Runs an action again and again, restarting it with the time left over. Never done; its duration
// is infinite. A zero-length action runs once per step. update(t) does nothing: it runs by time only.
class RepeatForever : public ActionComposite {
public:
    static RepeatForever* create(ActionInterval* action) { return makeAutoreleased<RepeatForever>(action); }
    bool init(ActionInterval* action);

    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void advanceTo(double elapsed) override;
    void update(float /*t*/) override {}

private:
    Ptr<ActionInterval> inner_;
    double cycleStart_ = 0;  // when the current run of the inner action began
};

}  // namespace eng
