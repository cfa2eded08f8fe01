/*
 * Keeps ready-made copies of pictures by key across frames. find returns a held copy, or null
 * while it adds up the pixels drawn under that key; a copy is made once the key was also asked for
 * in the previous frame, the sum reaches the copy's size and maxBytes_ leaves room. frameDone
 * closes each frame, dropping copies long unused and making this frame's sums the previous ones.
 */
#include "engine/render/shifted_copies.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace eng {

size_t ShiftedCopies::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>()(k.picture);
    auto mix = [&h](uint64_t v) { h ^= std::hash<uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(k.generation);
    mix(uint64_t(uint32_t(k.x)) << 32 | uint32_t(k.y));
    mix(uint64_t(uint32_t(k.w)) << 32 | uint32_t(k.h));
    mix(uint64_t(k.fractionX) << 32 | k.fractionY);
    mix(uint64_t(k.tint) << 2 | uint64_t(k.flipX) << 1 | uint64_t(k.flipY));
    for (double v : k.placement) {
        uint64_t bits = 0;
        if (v != 0) std::memcpy(&bits, &v, sizeof bits);  // -0 and 0 are equal keys: both hash as 0
        mix(bits);
    }
    mix(uint64_t(uint32_t(k.targetW)) << 32 | uint32_t(k.targetH));
    return h;
}

const Texture* ShiftedCopies::find(const Key& key, int width, int height, const std::function<void(Texture&)>& make,
                                   long drawn) {
    if (auto held = copies_.find(key); held != copies_.end()) {
        held->second.lastUsed = frame_;
        return held->second.pixels.get();
    }
    const long pixels = long(width) * long(height);
    if (drawn < 0) drawn = pixels;
    const auto before = askedBefore_.find(key);
    long streak = drawn;
    if (auto now = askedNow_.find(key); now != askedNow_.end()) {
        streak = now->second += drawn;
    } else {
        // A 100-pixel copy drawn 60 pixels a frame stands at 60, then at 120 in the second frame,
        // and is made then.
        if (before != askedBefore_.end()) streak += before->second;
        // With the table full, a new key goes unrecorded and so cannot get its copy next frame.
        if (askedNow_.size() < kMaxAsked) askedNow_.emplace(key, streak);
    }
    const size_t bytes = size_t(pixels) * 4;
    if (before == askedBefore_.end() || streak < pixels || bytes_ + bytes > maxBytes_) return nullptr;
    // The entry holds the source picture too, so the address in its key stays that picture's.
    Copy copy{Ptr<Texture>::adopt(new Texture(width, height)), Ptr<Texture>(const_cast<Texture*>(key.picture)), frame_};
    make(*copy.pixels);
    copy.pixels->rowExtents();  // worked out here, so that drawing threads only read them
    bytes_ += bytes, peakBytes_ = std::max(peakBytes_, bytes_), ++made_;
    return copies_.emplace(key, std::move(copy)).first->second.pixels.get();
}

void ShiftedCopies::frameDone() {
    ++frame_;
    for (auto it = copies_.begin(); it != copies_.end();) {
        // frame_ has already moved on, so a copy used this frame counts as 1 old.
        if (frame_ - it->second.lastUsed > kKeptFrames) {
            bytes_ -= size_t(it->second.pixels->width()) * size_t(it->second.pixels->height()) * 4;
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
    // A key not asked for this frame loses its sum here.
    std::swap(askedBefore_, askedNow_);
    askedNow_.clear();
}

void ShiftedCopies::clear() {
    copies_.clear();
    askedNow_.clear();
    askedBefore_.clear();
    bytes_ = 0;
}

}  // namespace eng
