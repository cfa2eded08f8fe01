/*
 * Drives child actions from the parent's clock: advanceTo() hands a part the time since that part
 * began, and a part that reports done is stopped before whatever follows it starts. Starting and
 * stopping both change a shared run counter, which the stepping loops compare after each part's
 * step, because that step may have stopped or restarted the composite itself. For the finite
 * composites, eased progress is converted to elapsed time and then takes the same path.
 */
#include "engine/actions/composite_actions.h"

#include <algorithm>
#include <limits>

namespace eng {

// --- shared -------------------------------------------------------------------------------------

void ActionComposite::startWithTarget(Node* target) {
    // Counting starts as well as stops lets a step in progress notice a restart, which a null
    // check on target_ alone would miss.
    ++run_;
    ActionInterval::startWithTarget(target);
}

void ActionComposite::stop() {
    ++run_;
    ActionInterval::stop();
}

namespace {

// Drops null entries here, so the loops over parts can dereference each one unchecked.
std::vector<Ptr<FiniteTimeAction>> keepParts(const std::vector<FiniteTimeAction*>& parts) {
    std::vector<Ptr<FiniteTimeAction>> kept;
    for (FiniteTimeAction* p : parts)
        if (p) kept.emplace_back(p);
    return kept;
}

// Forward-only time for a composite driven by an easing.
double easedTime(double elapsed, double duration, float t) { return std::max(elapsed, duration * t); }

}  // namespace

// --- sequence -----------------------------------------------------------------------------------

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts) {
    parts_ = keepParts(parts);
    double total = 0;
    for (const auto& p : parts_) {
        // Parts lasting 0.5, 0 and 1 get the starts 0, 0.5 and 0.5, and a total of 1.5.
        starts_.push_back(total);
        total += p->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    current_ = 0;
    if (!parts_.empty()) parts_[0]->startWithTarget(target);
}

void Sequence::stop() {
    // Earlier parts were stopped as they finished and later ones have not started, so the current
    // part is the one to stop.
    if (current_ < parts_.size()) parts_[current_]->stop();
    ActionComposite::stop();
}

void Sequence::advanceTo(double elapsed) {
    elapsed_ = elapsed;
    const uint64_t run = run_;
    while (current_ < parts_.size()) {
        FiniteTimeAction* part = parts_[current_].get();
        part->advanceTo(elapsed - starts_[current_]);
        // The run is checked first: after a restart from inside the part, current_ belongs to the
        // new run and must not be moved on by this loop.
        if (interrupted(run) || !part->isDone()) return;
        part->stop();
        // The next part starts now, from the values the previous one left.
        if (++current_ < parts_.size()) parts_[current_]->startWithTarget(target_);
    }
}

// An easing can lower t again, but easedTime() keeps the larger time: with duration 2 and elapsed
// 1.2, t = 0.5 still gives 1.2.
void Sequence::update(float t) { advanceTo(easedTime(elapsed_, duration_, t)); }

// --- spawn --------------------------------------------------------------------------------------

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts) {
    parts_ = keepParts(parts);
    double longest = 0;
    for (const auto& p : parts_) longest = std::max(longest, p->getDuration());
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    partDone_.assign(parts_.size(), false);
    finished_ = 0;
    for (auto& p : parts_) p->startWithTarget(target);
}

void Spawn::stop() {
    // Finished parts were already stopped in advanceTo(), so partDone_ keeps them from being
    // stopped a second time.
    for (size_t i = 0; i < parts_.size(); ++i)
        if (!partDone_[i]) parts_[i]->stop();
    ActionComposite::stop();
}

void Spawn::advanceTo(double elapsed) {
    elapsed_ = elapsed;
    const uint64_t run = run_;
    for (size_t i = 0; i < parts_.size(); ++i) {
        if (partDone_[i]) continue;
        parts_[i]->advanceTo(elapsed);
        if (interrupted(run)) return;
        if (parts_[i]->isDone()) {
            partDone_[i] = true;
            ++finished_;
            parts_[i]->stop();
        }
    }
}

void Spawn::update(float t) { advanceTo(easedTime(elapsed_, duration_, t)); }

// --- repeat -------------------------------------------------------------------------------------

bool Repeat::init(FiniteTimeAction* action, unsigned int times) {
    if (!action) return false;
    inner_ = action;
    times_ = times;
    return initWithDuration(static_cast<double>(times) * action->getDuration());
}

void Repeat::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    completed_ = 0;
    // With zero times nothing is started, isDone() holds at once, and the test in stop() leaves
    // the inner action alone.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (completed_ < times_) inner_->stop();
    ActionComposite::stop();
}

void Repeat::advanceTo(double elapsed) {
    elapsed_ = elapsed;
    const uint64_t run = run_;
    const double length = inner_->getDuration();
    // With an inner length of 0.5 and elapsed 1.2, two repetitions finish here and the third is
    // stepped to 0.2.
    for (int restarts = 0; completed_ < times_;) {
        // Each repetition's start is computed, not accumulated, so long runs do not drift.
        inner_->advanceTo(elapsed - static_cast<double>(completed_) * length);
        if (interrupted(run) || !inner_->isDone()) return;
        inner_->stop();
        if (++completed_ >= times_) return;
        inner_->startWithTarget(target_);
        // At the cap, the repetition just started waits for the next step; its time is worked out
        // from completed_, so none is lost.
        if (++restarts >= kMaxRestartsPerStep) return;
    }
}

void Repeat::update(float t) { advanceTo(easedTime(elapsed_, duration_, t)); }

// --- repeat forever -----------------------------------------------------------------------------

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    return initWithDuration(std::numeric_limits<double>::infinity());
}

void RepeatForever::startWithTarget(Node* target) {
    ActionComposite::startWithTarget(target);
    cycleStart_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionComposite::stop();
}

void RepeatForever::advanceTo(double elapsed) {
    elapsed_ = elapsed;
    const uint64_t run = run_;
    const double length = inner_->getDuration();
    for (int restarts = 0; restarts < kMaxRestartsPerStep; ++restarts) {
        inner_->advanceTo(elapsed - cycleStart_);
        if (interrupted(run) || !inner_->isDone()) return;
        inner_->stop();
        inner_->startWithTarget(target_);
        if (length <= kTimeEpsilon) {
            // Zero length: one run a step, or it would loop for ever within this one.
            cycleStart_ = elapsed;
            return;
        }
        // Adding the length instead of taking elapsed keeps the time left over: with length 0.5
        // and elapsed 0.6, the new cycle begins at 0.5 and is stepped to 0.1.
        cycleStart_ += length;
    }
}

}  // namespace eng
