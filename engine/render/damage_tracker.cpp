/*
 * Redraws only the parts of a target that changed since the last frame. draw lists the new quads
 * that reach the target; if the target still shows the last frame, findDamage collects the reach
 * of whatever differs between the two lists, and drawDamage clears and redraws those rectangles
 * under the clip. Otherwise everything is drawn. Either way the target's state is then recorded
 * and the new list becomes the old one for the next call.
 */
#include "engine/render/damage_tracker.h"

#include <algorithm>

#include "engine/render/damage_rects.h"
#include "engine/render/ordered_match.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace eng {

bool DamageTracker::sameTargetAsBefore(const RenderTarget& target, Color4F background) const {
    // Not null here: draw returns early for a target without a texture.
    const Texture* t = target.texture();
    return known_ && t->serial() == targetSerial_ && t->generation() == targetGeneration_ &&
           target.width() == width_ && target.height() == height_ && background == background_;
}

void DamageTracker::findDamage() {
    damage_.clear();
    const size_t n = last_.size(), m = now_.size();
    size_t head = 0;
    while (head < n && head < m && last_[head] == now_[head]) ++head;
    // The tail stops short of the head, so no quad is counted twice: with A A before and A now,
    // head is 1, tail stays 0, and one old A is left over.
    size_t tail = 0;
    while (tail < n - head && tail < m - head && last_[n - 1 - tail] == now_[m - 1 - tail]) ++tail;
    const int lastMiddle = int(n - head - tail), nowMiddle = int(m - head - tail);
    if (matchInOrder(last_.data() + head, lastMiddle, now_.data() + head, nowMiddle, kMostUnmatched, lastLeft_,
                     nowLeft_, matching_)) {
        for (int i = 0; i < lastMiddle; ++i)
            if (lastLeft_[size_t(i)]) damage_.push_back(last_[head + size_t(i)].reach);
        for (int i = 0; i < nowMiddle; ++i)
            if (nowLeft_[size_t(i)]) damage_.push_back(now_[head + size_t(i)].reach);
    } else {
        // Much changed: the middles paired by position, each quad of a pair that differs damaging its reach.
        for (size_t i = head; i < std::max(n, m) - tail; ++i) {
            // With n 600, m 500, head 10 and tail 20, i runs from 10 to 579, and from 480 on only
            // last_ has a quad to damage.
            const bool inLast = i < n - tail, inNow = i < m - tail;
            if (inLast && inNow && last_[i] == now_[i]) continue;
            if (inLast) damage_.push_back(last_[i].reach);
            if (inNow) damage_.push_back(now_[i].reach);
        }
    }
    mergeDamage(damage_);
}

void DamageTracker::drawDamage(Renderer& renderer, RenderTarget& target, Color4F background) {
    for (const PixelRect& part : damage_) {
        // Quads whose reach misses the part leave its pixels alone.
        reaching_.clear();
        for (const Drawn& d : now_)
            if (!d.reach.intersect(part).empty()) reaching_.push_back(d.quad);
        target.setClip(part);
        // Under a first quad that paints every pixel of the part over, the clear is lost work.
        if (reaching_.empty() || !renderer.replaces(target, reaching_.front(), part)) renderer.clear(target, background);
        renderer.drawAll(target, reaching_);
    }
    target.clearClip();
}

const std::vector<PixelRect>& DamageTracker::draw(Renderer& renderer, RenderTarget& target,
                                                  const std::vector<DrawQuad>& quads, Color4F background) {
    if (!target.texture()) {
        damage_.clear();
        return damage_;
    }
    // Quads that change no pixel (faded out, off the target) are left out: whatever they do, they
    // damage nothing.
    now_.clear();
    for (const DrawQuad& q : quads) {
        if (drawsNothing(q)) continue;
        const PixelRect reach = renderer.reach(target, q);
        if (reach.empty()) continue;
        const uint64_t serial = q.texture ? q.texture->serial() : 0, generation = q.texture ? q.texture->generation() : 0;
        now_.push_back({q, serial, generation, reach});
    }
    if (sameTargetAsBefore(target, background)) {
        findDamage();
        drawDamage(renderer, target, background);
    } else {
        renderer.clear(target, background);
        renderer.drawAll(target, quads);
        damage_.assign(1, PixelRect{0, 0, target.width(), target.height()});
    }
    const Texture* t = target.texture();
    known_ = true;
    // Read after the drawing, so that a generation moved by this frame's own pixels is not taken
    // for someone else's write at the next draw.
    targetSerial_ = t->serial(), targetGeneration_ = t->generation();
    width_ = target.width(), height_ = target.height();
    background_ = background;
    std::swap(last_, now_);
    return damage_;
}

}  // namespace eng
