#pragma once
// A finger's points decoded from fuzzer bytes, one record at a time. Each record is a control byte
// and then a point, given one of three ways: two raw floats (any bit pattern: huge, negative,
// denormal, infinite or NaN), a small step from the point before (two signed bytes), or a spot on
// the window and a little beyond it (two bytes). The control byte also says whether the finger
// lifts after the point, how far above the finger the dab lands, and whether the painted layer has
// moved. Bytes left over at the end too few for a point are ignored.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/math/vec2.h"

namespace fuzzing {

struct TouchRecord {
    eng::Vec2 point;       // window pixels, origin top-left, y down; not always finite
    eng::Vec2 lift;        // where the dab lands from the finger; zero for none
    bool liftsAfter = false;
    bool layerMoves = false;
};

class TouchStream {
public:
    // `window` is the size that the byte-sized spots spread over.
    TouchStream(const uint8_t* data, size_t size, eng::Size window) : data_(data), size_(size), window_(window) {}

    std::optional<TouchRecord> next();

private:
    bool take(void* out, size_t n);

    const uint8_t* data_;
    size_t size_;
    eng::Size window_;
    eng::Vec2 last_;  // the last finite point, where a step starts from
};

}  // namespace fuzzing
