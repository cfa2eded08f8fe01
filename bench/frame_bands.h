#pragma once
// A whole frame shared out in bands of rows over drawing threads, as the software renderer shares out
// its own: a few bands a thread (at least 16 rows each), so that a busy part of the picture evens out.
// The reference compositors draw each band clipped to its rows, so that all three use the same threads.
#include <algorithm>
#include <functional>

#include "engine/render/band_workers.h"

namespace bench {

// Calls band(y0, y1, thread) for rows [y0, y1) of every band of a frame `height` rows high; without
// workers, once for the whole frame on this thread.
inline void forEachBand(eng::BandWorkers* workers, int height,
                        const std::function<void(int y0, int y1, int thread)>& band) {
    if (!workers || workers->threads() == 1) {
        band(0, height, 0);
        return;
    }
    constexpr int kMinBandRows = 16;
    const int bands = std::clamp(height / kMinBandRows, 1, 4 * workers->threads());
    workers->run(bands, [&](int i, int thread) {
        band(int(long(height) * i / bands), int(long(height) * (i + 1) / bands), thread);
    });
}

}  // namespace bench
