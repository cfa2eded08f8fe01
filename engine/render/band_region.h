#pragma once
// A coarse set of pixels: one run of columns for each band of kRows rows. Cheap to grow and to walk,
// it holds the parts of a canvas that may still need drawing; it never holds less than it was given.
#include <algorithm>
#include <vector>

#include "engine/render/render_target.h"

namespace eng {

class BandRegion {
public:
    static constexpr int kRows = 16;
    // Columns [x0, x1) of one band; empty when x0 >= x1.
    struct Run {
        int x0 = 0, x1 = 0;
        bool empty() const { return x0 >= x1; }
    };

    // Empty, over a picture of width x height pixels.
    void reset(int width, int height) {
        width_ = width, height_ = height;
        runs_.assign(size_t((height + kRows - 1) / kRows), Run{});
    }
    void clear() { std::fill(runs_.begin(), runs_.end(), Run{}); }
    void addAll() { std::fill(runs_.begin(), runs_.end(), Run{0, width_}); }
    // Every band that `r`'s rows meet grows to cover `r`'s columns as well.
    void add(PixelRect r) {
        r = r.intersect({0, 0, width_, height_});
        if (r.empty()) return;
        for (int b = r.y0 / kRows; b <= (r.y1 - 1) / kRows; ++b) add(b, {r.x0, r.x1});
    }
    void add(int band, Run run) {
        if (run.empty()) return;
        Run& own = runs_[size_t(band)];
        own = own.empty() ? run : Run{std::min(own.x0, run.x0), std::max(own.x1, run.x1)};
    }

    int bands() const { return int(runs_.size()); }
    Run run(int band) const { return runs_[size_t(band)]; }
    // Rows [first, last) of a band.
    int firstRow(int band) const { return band * kRows; }
    int lastRow(int band) const { return std::min(height_, (band + 1) * kRows); }

private:
    int width_ = 0, height_ = 0;
    std::vector<Run> runs_;
};

}  // namespace eng
