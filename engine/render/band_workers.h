#pragma once
// A few threads that share out numbered jobs: run(n, job) calls job(i, thread) once for every i in
// [0, n), spread over the workers and the calling thread, and returns when all are done. `thread`
// (0 for the caller) names the thread, so each can keep its own working buffers.
//
// A frame asks for a few runs in quick succession (the clear, the quads, a canvas), each a fraction of
// a millisecond: after a run the workers, and the caller waiting for the last job, watch for a while
// before they sleep, so that the next run starts without the cost of waking threads; once the frame is
// drawn (rest) they sleep at once.
#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace eng {

class BandWorkers {
public:
    // `threads` counts the calling thread: 1 starts no worker and runs every job in the caller.
    explicit BandWorkers(int threads);
    ~BandWorkers();
    BandWorkers(const BandWorkers&) = delete;
    BandWorkers& operator=(const BandWorkers&) = delete;

    int threads() const { return int(workers_.size()) + 1; }
    void run(int jobs, const std::function<void(int job, int thread)>& job);
    // No run follows soon (the frame is drawn): the workers sleep now rather than watch.
    void rest() { resting_.store(true, std::memory_order_release); }

private:
    void work(int thread);
    void take(int thread);

    std::vector<std::thread> workers_;
    std::mutex mutex_;
    std::condition_variable start_, done_;
    const std::function<void(int, int)>* job_ = nullptr;
    int jobs_ = 0, next_ = 0;
    // Changed under the mutex; read without it while watching.
    std::atomic<int> unfinished_ = 0;
    std::atomic<unsigned> generation_ = 0;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> resting_ = false;  // set by rest(), cleared by the next run
};

}  // namespace eng
