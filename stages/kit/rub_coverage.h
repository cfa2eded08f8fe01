#pragma once
// How much of a face a stroke has covered, counted on rub points: small rectangles in a stage's
// space, each with a mark (0 untouched; a stage chooses the other marks, e.g. 1 for its rubbing
// tools and 2 for its rinsing one).
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace stageKit {

class RubCoverage {
public:
    RubCoverage() = default;
    // One rectangle of `size` centred on each point, in the order given.
    RubCoverage(std::span<const eng::Vec2> centres, eng::Size size);

    // Marks the first rub point, in order, whose rectangle overlaps `probe` and that does not
    // already carry `mark`. At most one a call, however many the probe covers; true when one was.
    bool markFirst(const eng::Rect& probe, int mark);
    // Every mark back to 0.
    void clear();

    int markOf(size_t point) const { return marks_.at(point); }
    const eng::Rect& rectOf(size_t point) const { return rects_.at(point); }
    size_t size() const { return rects_.size(); }

private:
    std::vector<eng::Rect> rects_;
    std::vector<int> marks_;
};

}  // namespace stageKit
