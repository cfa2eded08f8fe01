#pragma once
// Pictures already sampled at a fraction of a pixel: a layer drawn at texel scale 1 but off the pixel
// grid is bilinear work every frame, though its pixels come out the same while its fraction stays.
// Such a copy holds those pixels (edge coverage and tint applied, before blending), so drawing the
// layer becomes a straight copy of them.
//
// Copies are made for what stays put: only for a key asked for in the frame before as well, so that
// a dragged tool or dabs along a stroke, whose fraction changes every frame, make none. A copy not
// used for kKeptFrames frames is dropped, and the key names the picture's generation, so a picture
// whose pixels changed is never drawn from a copy of its old ones. One thread at a time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

class ShiftedCopies {
public:
    // What a copy's pixels depend on.
    struct Key {
        const Texture* picture = nullptr;
        uint64_t generation = 0;
        int x = 0, y = 0, w = 0, h = 0;  // texel rectangle
        bool flipX = false, flipY = false;
        uint32_t tint = 0;
        uint32_t fractionX = 0, fractionY = 0;  // of a pixel, in units of 2^-32
        // For a copy drawn in place (a scaled or turned layer that stays put): the placement and texel
        // rectangle as drawn and the target's size, which together fix every sample; zero otherwise.
        std::array<double, 12> placement{};
        int targetW = 0, targetH = 0;
        bool operator==(const Key&) const = default;
    };
    struct Stats {
        size_t copies = 0;
        size_t bytes = 0, peakBytes = 0;  // pixels held, now and at most
        long made = 0;                    // copies made so far
    };
    static constexpr int kKeptFrames = 3;
    // New copies stop here; whatever does not fit is drawn the sampled way.
    static constexpr size_t kMaxBytes = size_t(64) << 20;

    explicit ShiftedCopies(size_t maxBytes = kMaxBytes) : maxBytes_(maxBytes) {}

    // The copy for `key`, `width` x `height` pixels: the one held, else a new one that `make` fills
    // in (from all-clear pixels) when the key was asked for in the frame before too; else nullptr.
    // `drawn` is how many pixels the caller draws from it this time, by default all of them: a copy is
    // made once the pixels drawn for its key, frame after frame without a gap, add up to its own, so
    // a layer only a small patch of which is drawn again each frame pays for its copy over those frames.
    const Texture* find(const Key& key, int width, int height, const std::function<void(Texture&)>& make,
                        long drawn = -1);
    // The end of a frame.
    void frameDone();
    void clear();
    Stats stats() const { return {copies_.size(), bytes_, peakBytes_, made_}; }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    struct Copy {
        Ptr<Texture> pixels;
        // Held so that the picture's address names no other picture while its copies last.
        Ptr<Texture> picture;
        long lastUsed = 0;
    };
    // Keys asked for and not held are remembered for a frame; without frames (drawing into canvases
    // only) their number stays bounded.
    static constexpr size_t kMaxAsked = 1024;

    std::unordered_map<Key, Copy, KeyHash> copies_;
    // Each with the pixels drawn for it in the frames it has been asked for without a gap.
    std::unordered_map<Key, long, KeyHash> askedNow_, askedBefore_;
    size_t maxBytes_;
    long frame_ = 0;
    size_t bytes_ = 0, peakBytes_ = 0;
    long made_ = 0;
};

}  // namespace eng
