/*
 * Decodes queued PNG files into textures ahead of use, in timed slices on the calling thread, on a
 * worker thread, or on both. A name moves from queue_ to decoding_ and then to decoded_, where
 * take collects it; a slice that runs out of time parks its picture in partial_ instead. One mutex
 * guards all of these and is released while a file is read and decoded, with the entry in
 * decoding_ standing for the picture meanwhile. Each change that a waiting thread may depend on is
 * signalled through changed_.
 */
#include "engine/render/picture_preloader.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/render/png_reader.h"
#include "engine/render/png_rows.h"
#include "engine/services/whole_file.h"

namespace eng {

namespace {

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Read by the path found when it was queued (the file lookup belongs to the main thread), with its
// row extents worked out now rather than in the first frame that draws it. Null on any failure.
Ptr<Texture> decodeFile(const std::string& path) {
    const std::optional<std::string> bytes = readWholeFile(path);
    if (!bytes) return nullptr;
    std::string error;
    Ptr<Texture> t = decodePng(*bytes, error);
    if (t) t->rowExtents();
    return t;
}

// A slice decodes about this many pixels between looks at its clock: well under a millisecond on a
// slow phone.
constexpr int kBandPixels = 16384;

// Four bytes a pixel, so 100 by 50 gives 20000; a failed picture counts as 0.
size_t bytesOf(const Ptr<Texture>& t) { return t ? size_t(t->width()) * size_t(t->height()) * 4 : 0; }

}  // namespace

PicturePreloader::PicturePreloader(Clock clock) : clock_(std::move(clock)) {}

PicturePreloader::PicturePreloader() : PicturePreloader(&steadyMilliseconds) {}

PicturePreloader::~PicturePreloader() {
    {
        // The lock must be gone before the join, as the worker needs it to see stopping_ and
        // return. A picture the worker is already decoding is finished first.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

bool PicturePreloader::knownLocked(const std::string& name) const {
    return decoded_.count(name) || decoding_.count(name) || (partial_ && partial_->queued.job.name == name) ||
           std::any_of(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.job.name == name; });
}

void PicturePreloader::preloadNext(std::vector<Job> jobs) {
    std::lock_guard lock(mutex_);
    std::set<std::string> wanted;
    for (const Job& j : jobs) wanted.insert(j.name);
    // What the last screen asked for and this one does not is dropped, unless the background wants it.
    for (auto it = decoded_.begin(); it != decoded_.end();) {
        Held& h = it->second;
        h.next = wanted.count(it->first) > 0;
        if (!h.next && !h.background) it = decoded_.erase(it);
        else ++it;
    }
    // A decode under way cannot be dropped, only unmarked. Its result is still held, and if
    // neither flag is set it goes at the next preloadNext that does not name it.
    for (auto& [name, d] : decoding_) d.next = wanted.count(name) > 0;
    if (partial_) {
        Queued& q = partial_->queued;
        q.next = wanted.count(q.job.name) > 0;
        if (!q.next && !q.background) partial_.reset();
    }
    std::set<std::string> background;
    std::deque<Queued> rest;
    for (Queued& q : queue_) {
        // Remembered because a wanted entry is queued again from `jobs` below, and would otherwise
        // lose its background mark.
        if (q.background) background.insert(q.job.name);
        if (q.background && !wanted.count(q.job.name)) rest.push_back({std::move(q.job), false, true});
    }
    // The new ones first, in their order, then what the background still waits for.
    queue_.clear();
    for (Job& j : jobs) {
        const bool begun = partial_ && partial_->queued.job.name == j.name;
        // Erasing the name lets only its first mention through: for A, B, A the second A finds
        // nothing to erase and is skipped.
        if (!wanted.erase(j.name) || decoded_.count(j.name) || decoding_.count(j.name) || begun) continue;  // twice, or there
        const bool alsoBackground = background.count(j.name) > 0;
        queue_.push_back({std::move(j), true, alsoBackground});
    }
    for (Queued& q : rest) queue_.push_back(std::move(q));
    // This wakes a worker already running but starts none; without one the jobs wait for
    // decodeSlice.
    changed_.notify_all();
}

void PicturePreloader::preloadInBackground(std::vector<Job> jobs) {
    std::lock_guard lock(mutex_);
    for (Job& j : jobs) {
        if (auto it = decoded_.find(j.name); it != decoded_.end()) {
            it->second.background = true;
            continue;
        }
        if (auto it = decoding_.find(j.name); it != decoding_.end()) {
            it->second.background = true;
            continue;
        }
        if (partial_ && partial_->queued.job.name == j.name) {
            partial_->queued.background = true;
            continue;
        }
        // This also catches a name given twice in `jobs`, since the first mention is in the queue
        // by then.
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.job.name == j.name; });
        if (queued != queue_.end()) queued->background = true;
        else queue_.push_back({std::move(j), false, true});
    }
    // The new thread first waits for the mutex held here. It is started at most once, as it stays
    // joinable until the destructor joins it.
    if (!queue_.empty() && !worker_.joinable()) worker_ = std::thread([this] { backgroundLoop(); });
    changed_.notify_all();
}

// The queue must not be empty.
void PicturePreloader::decodeFrontLocked(std::unique_lock<std::mutex>& lock) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    const std::string name = next.job.name;
    const std::string path = next.job.path;
    decoding_[name] = std::move(next);
    lock.unlock();
    Ptr<Texture> t = decodeFile(path);
    lock.lock();
    // The flags are read again after the decode, as either preload call may have changed them
    // while the lock was free. The reference dies with the erase below.
    const Queued& done = decoding_[name];
    decoded_[name] = {{path, std::move(t)}, done.next, done.background};
    decoding_.erase(name);
    changed_.notify_all();
}

bool PicturePreloader::decodeBandsLocked(std::unique_lock<std::mutex>& lock, double start, double budgetMs) {
    Partial p;
    if (partial_) {
        p = std::move(*partial_);
        partial_.reset();
    } else {
        p.queued = std::move(queue_.front());
        queue_.pop_front();
    }
    const std::string name = p.queued.job.name;
    // A copy, since p is still used without the lock while other threads may change the flags of
    // this entry.
    decoding_[name] = p.queued;
    lock.unlock();
    bool done = true;
    Ptr<Texture> texture;
    // Only the first slice reads the file; later ones go on with the same rows. If reading fails,
    // `done` stays true and a null picture is held, so a parked picture is sure to have rows.
    if (!p.rows) {
        std::optional<std::string> bytes = readWholeFile(p.queued.job.path);
        if (bytes) p.rows = std::make_shared<PngRows>(std::move(*bytes));
    }
    if (p.rows) {
        // A width of 1024 gives bands of 16 rows; one of 20000 would give 0 and is raised to 1, so
        // that each call moves on.
        const int band = std::max(1, kBandPixels / std::max(1, p.rows->width()));
        // Decoding comes before the look at the clock, so even a late slice gets one band further.
        while (!(done = p.rows->decode(band)) && clock_() - start < budgetMs) {
        }
        if (done) {
            std::string error;
            texture = p.rows->finish(error);
            if (texture) texture->rowExtents();
        }
    }
    lock.lock();
    Queued flags = std::move(decoding_[name]);
    decoding_.erase(name);
    if (done) {
        decoded_[name] = {{flags.job.path, std::move(texture)}, flags.next, flags.background};
    } else {
        p.queued = std::move(flags);
        partial_ = std::move(p);
    }
    changed_.notify_all();
    return done;
}

int PicturePreloader::decodeSlice(double budgetMs) {
    // Taken before the lock, so time spent waiting for it counts against the budget.
    const double start = clock_();
    int decoded = 0;
    std::unique_lock lock(mutex_);
    while ((partial_ || !queue_.empty()) && clock_() - start < budgetMs) {
        if (!decodeBandsLocked(lock, start, budgetMs)) break;
        // Pictures that failed count too, as they are finished with a null texture.
        ++decoded;
    }
    return decoded;
}

std::optional<PicturePreloader::Decoded> PicturePreloader::take(const std::string& name) {
    std::unique_lock lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.job.name == name; });
    if (queued != queue_.end()) {
        queue_.erase(queued);
        return std::nullopt;
    }
    // Afterwards the picture is parked in partial_, held in decoded_, or gone because another call
    // took or cleared it.
    changed_.wait(lock, [&] { return !decoding_.count(name); });
    if (partial_ && partial_->queued.job.name == name) {
        // Begun by a slice: the rest of it decoded now.
        Partial p = std::move(*partial_);
        partial_.reset();
        // Listed as being decoded while the lock is free, so that holds still finds it, and clear
        // and a second take wait for it.
        decoding_[name] = p.queued;
        lock.unlock();
        std::string error;
        Ptr<Texture> texture = p.rows->finish(error);
        if (texture) texture->rowExtents();
        lock.lock();
        decoding_.erase(name);
        changed_.notify_all();
        return Decoded{p.queued.job.path, std::move(texture)};
    }
    auto it = decoded_.find(name);
    if (it == decoded_.end()) return std::nullopt;
    Decoded found = std::move(it->second.decoded);
    decoded_.erase(it);
    return found;
}

bool PicturePreloader::holds(const std::string& name) {
    std::lock_guard lock(mutex_);
    return knownLocked(name);
}

bool PicturePreloader::idle() {
    std::lock_guard lock(mutex_);
    // Decoded pictures waiting to be taken do not count as work.
    return queue_.empty() && decoding_.empty() && !partial_;
}

size_t PicturePreloader::queuedCount() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

size_t PicturePreloader::heldBytes() {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (const auto& [name, h] : decoded_) bytes += bytesOf(h.decoded.texture);
    return bytes;
}

void PicturePreloader::clear() {
    std::unique_lock lock(mutex_);
    queue_.clear();
    // The queue is emptied first so that the worker finds nothing more to start. The rest is
    // cleared after the wait, because a decode that ends meanwhile still puts its result into
    // decoded_ or partial_.
    changed_.wait(lock, [this] { return decoding_.empty(); });
    decoded_.clear();
    partial_.reset();
}

// The background thread: decodes the front of the queue until the preloader goes.
void PicturePreloader::backgroundLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A picture parked in partial_ does not wake the worker; only a later slice or take
        // finishes it.
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        decodeFrontLocked(lock);
    }
}

}  // namespace eng
