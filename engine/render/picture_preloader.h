#pragma once
// Pictures decoded ahead of need, so that the frame that first asks for one finds it ready. One
// queue, drained in bounded slices on the caller's thread (decodeSlice, once a frame: a web page has
// no other thread), by a background thread once something was queued for it, or by both at once.
// A slice decodes a large picture a band of rows at a time and may stop between bands; the next
// slice goes on with it, so a slice overruns its budget by at most one band, not one picture.
//
// Nothing here reports anything: a picture that cannot be read or decoded is handed over as null,
// and whoever asked for it reports it then, so what is logged, and when, never depends on what was
// decoded ahead.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

class PngRows;

class PicturePreloader {
public:
    struct Job {
        std::string name;  // as the picture is asked for
        std::string path;  // the file, found when it was queued
    };
    struct Decoded {
        std::string path;      // the file it came from
        Ptr<Texture> texture;  // null when it could not be read or decoded
    };
    // Milliseconds from any origin; slices are timed by it.
    using Clock = std::function<double()>;

    explicit PicturePreloader(Clock clock);
    PicturePreloader();  // timed by the steady clock
    ~PicturePreloader();
    PicturePreloader(const PicturePreloader&) = delete;
    PicturePreloader& operator=(const PicturePreloader&) = delete;

    // What the next screen needs, in order, ahead of everything else queued. It replaces what was
    // asked for this way before: a picture of that not asked for again is dropped, queued or
    // decoded, unless it was queued for the background too.
    void preloadNext(std::vector<Job> jobs);
    // Queued behind the rest for the background thread, which starts now if it is not running.
    void preloadInBackground(std::vector<Job> jobs);
    // Decodes queued pictures on this thread, one after another, and starts none once `budgetMs`
    // has passed since the slice began (0 decodes nothing). A picture of more than one band of rows
    // stops between bands once the budget has passed, and the next slice finishes it first. Returns
    // how many pictures it finished.
    int decodeSlice(double budgetMs);

    // The decoded picture under this name, handed over and forgotten here; waits for one being
    // decoded. Nothing when there is none; one still queued is taken off the queue, as decoding
    // it now is as quick as waiting for it.
    std::optional<Decoded> take(const std::string& name);

    // Queued, being decoded or decoded and not yet taken.
    bool holds(const std::string& name);
    // Nothing queued and nothing being decoded.
    bool idle();
    size_t queuedCount();
    // Bytes of pixels of the pictures decoded and not yet taken.
    size_t heldBytes();
    // Forgets everything queued and decoded (after waiting for what is being decoded).
    void clear();

private:
    struct Queued {
        Job job;
        bool next = false;        // asked for by preloadNext
        bool background = false;  // asked for by preloadInBackground
    };
    struct Held {
        Decoded decoded;
        bool next = false, background = false;
    };
    // A picture begun by a slice and not finished, between slices.
    struct Partial {
        Queued queued;
        std::shared_ptr<PngRows> rows;
    };
    // Under the lock: whether the name is anywhere here.
    bool knownLocked(const std::string& name) const;
    // Under the lock, which it gives up while decoding: the front of the queue, decoded and held.
    void decodeFrontLocked(std::unique_lock<std::mutex>& lock);
    // Under the lock, which it gives up while decoding: the picture begun (else the front of the
    // queue, begun now) a band at a time until it is done, then held (true), or until `budgetMs`
    // has passed since `start` (false, kept as begun).
    bool decodeBandsLocked(std::unique_lock<std::mutex>& lock, double start, double budgetMs);
    void backgroundLoop();

    Clock clock_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Queued> queue_;
    std::map<std::string, Queued> decoding_;  // being decoded now, by either thread
    std::unordered_map<std::string, Held> decoded_;
    std::optional<Partial> partial_;
    std::thread worker_;
    bool stopping_ = false;
};

}  // namespace eng
