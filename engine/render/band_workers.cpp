/*
 * Shares job numbers out under one mutex: run() publishes the job and raises generation_, woken
 * workers and the caller take numbers until none is left, and the last to finish signals done_.
 * The counters serve one batch, so calls to run() must not overlap.
 */
#include "engine/render/band_workers.h"

namespace eng {

BandWorkers::BandWorkers(int threads) {
    for (int i = 1; i < threads; ++i) workers_.emplace_back([this, i] { work(i); });
}

BandWorkers::~BandWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    start_.notify_all();
    for (std::thread& t : workers_) t.join();
}

void BandWorkers::run(int jobs, const std::function<void(int, int)>& job) {
    if (jobs <= 0) return;
    if (workers_.empty()) {
        for (int i = 0; i < jobs; ++i) job(i, 0);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        job_ = &job;
        jobs_ = jobs, next_ = 0, unfinished_ = jobs;
        ++generation_;
    }
    start_.notify_all();
    take(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return unfinished_ == 0; });
    // A worker that wakes late finds null here and never touches the caller's function.
    job_ = nullptr;
}

// Runs jobs until none is left to start.
void BandWorkers::take(int thread) {
    std::unique_lock lock(mutex_);
    while (job_ && next_ < jobs_) {
        const int i = next_++;
        const auto* job = job_;
        // Jobs run unlocked, or they would run one at a time.
        lock.unlock();
        (*job)(i, thread);
        lock.lock();
        if (--unfinished_ == 0) done_.notify_one();
    }
}

void BandWorkers::work(int thread) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            // Comparing generations catches a batch published before this thread began waiting.
            start_.wait(lock, [&] { return stopping_ || generation_ != seen; });
            if (stopping_) return;
            seen = generation_;
        }
        take(thread);
    }
}

}  // namespace eng
