#include "stages/kit/rub_coverage.h"

#include <algorithm>

#include "engine/math/affine.h"

namespace stageKit {

RubCoverage::RubCoverage(std::span<const eng::Vec2> centres, eng::Size size) : marks_(centres.size(), 0) {
    rects_.reserve(centres.size());
    // The box a centred, unscaled picture of that size has at the point, computed as a node's would be.
    for (eng::Vec2 c : centres)
        rects_.push_back((eng::Affine::translation(c.x, c.y) * eng::Affine::rotationCW(0) * eng::Affine::scaling(1, 1) *
                          eng::Affine::translation(-size.width / 2, -size.height / 2))
                             .applyToRect(eng::Rect({0, 0}, size)));
}

bool RubCoverage::markFirst(const eng::Rect& probe, int mark) {
    for (size_t i = 0; i < rects_.size(); ++i) {
        if (marks_[i] == mark || !rects_[i].intersectsRect(probe)) continue;
        marks_[i] = mark;
        return true;
    }
    return false;
}

void RubCoverage::clear() { std::fill(marks_.begin(), marks_.end(), 0); }

}  // namespace stageKit
