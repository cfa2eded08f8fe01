/*
 * Shares one run's jobs between the caller and the workers. run() publishes the job under the
 * mutex and raises generation_, which releases the workers; every thread then draws indices from
 * next_ in take(), and run() returns once unfinished_ reaches 0. The fields describe a single run,
 * so runs must not overlap.
 */
#include "engine/render/band_workers.h"

#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

// Long enough to span the gap between the runs of one frame, short enough that idle workers cost
// nothing between frames.
constexpr auto kWatch = std::chrono::microseconds(50);

inline void relax() {
#if defined(__SSE2__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

// Watches `ready` for up to kWatch; true when it came true.
template <class Ready>
bool watch(Ready ready) {
    const auto until = std::chrono::steady_clock::now() + kWatch;
    for (;;) {
        for (int i = 0; i < 64; ++i) {
            if (ready()) return true;
            relax();
        }
        // The clock is read once per 64 checks.
        if (std::chrono::steady_clock::now() >= until) return ready();
    }
}

}  // namespace

BandWorkers::BandWorkers(int threads) {
    // Numbering starts at 1 because the caller is thread 0: threads = 4 starts workers 1 to 3.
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
        // Held while publishing, so a worker about to sleep cannot miss the new generation.
        std::lock_guard lock(mutex_);
        job_ = &job;
        jobs_ = jobs, next_ = 0, unfinished_ = jobs;
        resting_.store(false, std::memory_order_relaxed);
        generation_.fetch_add(1, std::memory_order_release);
    }
    start_.notify_all();
    take(0);
    if (!watch([this] { return unfinished_.load(std::memory_order_acquire) == 0; })) {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [this] { return unfinished_ == 0; });
    }
    // A worker that wakes late must find no job: the function belongs to the caller and may be
    // gone after the return.
    std::lock_guard lock(mutex_);
    job_ = nullptr;
}

// Runs jobs until none is left to start.
void BandWorkers::take(int thread) {
    std::unique_lock lock(mutex_);
    while (job_ && next_ < jobs_) {
        const int i = next_++;
        const auto* job = job_;
        lock.unlock();
        (*job)(i, thread);
        lock.lock();
        // Counted down under the mutex, so the notification cannot slip between run()'s check and
        // its wait.
        if (unfinished_.fetch_sub(1, std::memory_order_acq_rel) == 1) done_.notify_one();
    }
}

void BandWorkers::work(int thread) {
    unsigned seen = 0;
    for (;;) {
        const auto moved = [&] { return stopping_ || generation_.load(std::memory_order_acquire) != seen; };
        const auto resting = [&] { return resting_.load(std::memory_order_acquire); };
        // Rest or a timeout without a new run leads to sleep.
        if (!watch([&] { return moved() || resting(); }) || !moved()) {
            std::unique_lock lock(mutex_);
            start_.wait(lock, moved);
        }
        if (stopping_) return;
        seen = generation_.load(std::memory_order_acquire);
        take(thread);
    }
}

}  // namespace eng
