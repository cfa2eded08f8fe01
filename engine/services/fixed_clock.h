#pragma once
// Game time for the headless run: whole frames of exactly 1/60 s. The time of frame k is k / 60
// worked out from the frame count, so it never drifts the way a running sum of 1/60 would.
#include <cmath>
#include <cstdint>

namespace eng {

class FixedClock {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

    // Seconds at the start of frame `frame`.
    static constexpr double timeOfFrame(uint64_t frame) {
        return static_cast<double>(frame) / kFramesPerSecond;
    }
    // The whole number of frames nearest to `seconds` (0.41 s -> 25 frames); 0 for negative or
    // non-finite input, at most kMaxFrames.
    static constexpr uint64_t kMaxFrames = uint64_t{1} << 53;
    static uint64_t framesIn(double seconds) {
        if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
        const double frames = std::round(seconds * kFramesPerSecond);
        return frames >= static_cast<double>(kMaxFrames) ? kMaxFrames : static_cast<uint64_t>(frames);
    }

    uint64_t frame() const { return frame_; }
    double seconds() const { return timeOfFrame(frame_); }
    void advance(uint64_t frames = 1) { frame_ += frames; }
    void reset() { frame_ = 0; }

private:
    uint64_t frame_ = 0;
};

}  // namespace eng
