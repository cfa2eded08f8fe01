#pragma once
// One place's account of monkey runs: which run to start next from it, and what its runs gave.
//
// A place first plays its share of the events, in chunks of at most a run's events; a chunk whose
// run the game ended early goes on in a new run with the events left. The game time those events
// took is the place's budget. Runs that leave the place early (a random tap leads elsewhere) give
// it less of that time in its own screen, so once its share is played, shorter runs follow, one at
// a time, until its screen has had half its budget, or until they have cost eight times the budget
// in game time, each at least a second (a place the game leaves on its own, such as a loading
// screen, may never reach half).
//
// Every decision depends on this place's own finished runs alone, never on the order in which
// runs of different places finish, so a seed gives the same runs whatever the count of jobs.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "tests/monkey/run_log.h"

namespace monkey {

struct PlannedRun {
    long events = 0;
    uint64_t stream = 0;  // tells this run's seed from every other run of the place
    int chunk = -1;       // the share's chunk it plays, or -1 for a run that tops up the time
};

class PlaceLedger {
public:
    static constexpr long kMinTopUpEvents = 10;
    static constexpr long kTopUpCostTimes = 8;
    static constexpr long kMinRunCostFrames = 60;

    PlaceLedger(long shareEvents, long eventsPerRun) : perRun_(std::max(1L, eventsPerRun)) {
        for (long left = shareEvents; left > 0; left -= perRun_) chunks_.push_back({std::min(left, perRun_)});
    }

    // The next run to start, if this place may start one now.
    std::optional<PlannedRun> next() {
        for (size_t c = 0; c < chunks_.size(); ++c) {
            Chunk& chunk = chunks_[c];
            if (chunk.left > 0 && !chunk.inFlight) {
                chunk.inFlight = true;
                return PlannedRun{chunk.left, uint64_t(c) * 1000003 + uint64_t(chunk.attempts++), int(c)};
            }
        }
        if (topUpInFlight_ || !shareDone() || !wantsMoreTime()) return std::nullopt;
        topUpInFlight_ = true;
        const long stay = runs_ > 0 ? placeEvents_ / runs_ : perRun_;
        return PlannedRun{std::clamp(2 * stay + kMinTopUpEvents, kMinTopUpEvents, perRun_),
                          (uint64_t(1) << 40) + uint64_t(topUpRuns_), -1};
    }

    // A run finished clean: `outcome` from its log, `scriptFrames` the game time its whole script asks for.
    void finished(const PlannedRun& run, const RunOutcome& outcome, long scriptFrames) {
        ++runs_;
        placeEvents_ += outcome.placeEvents;
        placeFrames_ += outcome.placeFrames;
        playedEvents_ += outcome.playedEvents;
        if (run.chunk >= 0) {
            Chunk& chunk = chunks_[size_t(run.chunk)];
            chunk.inFlight = false;
            // A run that the game ended before its first event cannot get further: the chunk ends.
            chunk.left = outcome.playedEvents > 0 ? chunk.left - outcome.playedEvents : 0;
            budgetFrames_ += outcome.eventFrames;
            shareFrames_ += outcome.placeFrames;
        } else {
            topUpInFlight_ = false;
            ++topUpRuns_;
            topUpEvents_ += outcome.playedEvents;
            topUpCost_ += std::max(kMinRunCostFrames, scriptFrames);
        }
    }

    bool shareDone() const {
        return std::all_of(chunks_.begin(), chunks_.end(), [](const Chunk& c) { return c.left <= 0 && !c.inFlight; });
    }
    bool done() const { return shareDone() && !topUpInFlight_ && !wantsMoreTime(); }
    // Whether top-ups stopped at their bound before the place had half its budget.
    bool stoppedShort() const { return shareDone() && 2 * placeFrames_ < budgetFrames_; }

    long budgetFrames() const { return budgetFrames_; }  // game time the share's events took
    long shareFrames() const { return shareFrames_; }    // of it, in the place's screen
    long placeFrames() const { return placeFrames_; }    // in the place's screen, top-ups too
    long playedEvents() const { return playedEvents_; }
    long topUpEvents() const { return topUpEvents_; }
    int runs() const { return runs_; }
    int topUpRuns() const { return topUpRuns_; }

private:
    struct Chunk {
        long left;
        bool inFlight = false;
        int attempts = 0;
    };
    bool wantsMoreTime() const {
        return 2 * placeFrames_ < budgetFrames_ && topUpCost_ < kTopUpCostTimes * budgetFrames_;
    }

    long perRun_;
    std::vector<Chunk> chunks_;
    bool topUpInFlight_ = false;
    int runs_ = 0, topUpRuns_ = 0;
    long placeEvents_ = 0, placeFrames_ = 0, playedEvents_ = 0, topUpEvents_ = 0;
    long budgetFrames_ = 0, shareFrames_ = 0, topUpCost_ = 0;
};

}  // namespace monkey
