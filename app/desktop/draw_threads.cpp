/*
 * Averages frame times in batches of 30 and picks one thread or the full count from each mean.
 */
#include "app/desktop/draw_threads.h"

#include <algorithm>

DrawThreads::DrawThreads(int most) : most_(std::max(1, most)) {}

bool DrawThreads::drawn(double seconds) {
    sum_ += seconds;
    if (++count_ < kFrames) return false;
    const double mean = sum_ / count_;
    sum_ = 0, count_ = 0;
    // A mean of 0.002 s keeps either count, so the choice does not flip back and forth between the
    // two limits.
    const int next = threads_ == 1 ? (mean > kSlower ? most_ : 1) : (mean < kQuicker ? 1 : most_);
    if (next == threads_) return false;
    threads_ = next;
    return true;
}
