#include "fuzz/touch_stream.h"

#include <cmath>
#include <cstring>

namespace fuzzing {

namespace {

enum Encoding : uint8_t { kRawFloats, kStep, kSpot, kRawFloatsToo };

// A byte spread over the side and a quarter of it past each end.
float spot(uint8_t b, float side) { return (float(b) / 255.0f * 1.5f - 0.25f) * side; }

}  // namespace

bool TouchStream::take(void* out, size_t n) {
    if (size_ < n) return false;
    std::memcpy(out, data_, n);
    data_ += n;
    size_ -= n;
    return true;
}

std::optional<TouchRecord> TouchStream::next() {
    uint8_t control;
    if (!take(&control, 1)) return std::nullopt;
    TouchRecord r;
    switch (Encoding(control & 3)) {
    case kRawFloats:
    case kRawFloatsToo: {
        float xy[2];
        if (!take(xy, sizeof xy)) return std::nullopt;
        r.point = {xy[0], xy[1]};
        break;
    }
    case kStep: {
        int8_t d[2];
        if (!take(d, sizeof d)) return std::nullopt;
        r.point = last_ + eng::Vec2{float(d[0]), float(d[1])};
        break;
    }
    case kSpot: {
        uint8_t s[2];
        if (!take(s, sizeof s)) return std::nullopt;
        r.point = {spot(s[0], window_.width), spot(s[1], window_.height)};
        break;
    }
    }
    r.liftsAfter = control & 4;
    r.layerMoves = control & 8;
    // Lifts like the tools': straight up by up to 90 units, odd ones leaning left as a cone does.
    const int lift = control >> 4;
    r.lift = {lift % 2 ? -2.0f * float(lift) : 0.0f, 6.0f * float(lift)};
    // Steps go on from the last point the input boundary would have taken.
    if (std::isfinite(r.point.x) && std::isfinite(r.point.y)) last_ = r.point;
    return r;
}

}  // namespace fuzzing
