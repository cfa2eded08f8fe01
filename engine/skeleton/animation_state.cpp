/*
 * Steps each track through its animation and queue as time passes, and turns the result into a
 * skeleton pose. setAnimation and addAnimation fill a track, update passes the elapsed time to
 * advance, and apply samples what the tracks show. The playing flag separates a running animation
 * from a held pose; shown keeps the animation in both cases, so a finished or cleared track still
 * poses the skeleton.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>

namespace eng {

const AnimationData* AnimationState::find(const std::string& name) const { return data_.findAnimation(name); }

bool AnimationState::setAnimation(int track, const std::string& name, bool loop) {
    const AnimationData* a = find(name);
    if (!a) return false;
    Track& t = tracks_[track];
    t.queue.clear();
    t.shown = {a, loop, 0};
    t.playing = true;
    t.wait = 0;
    return true;
}

bool AnimationState::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const AnimationData* a = find(name);
    if (!a) return false;
    Track& t = tracks_[track];
    // A negative, infinite or NaN delay counts as none.
    const float d = std::isfinite(delay) && delay > 0 ? delay : 0;
    t.queue.push_back({a, loop, d});
    // Only a sole entry sets the wait; with others ahead of it, wait already holds what is left of
    // the front entry's delay.
    if (!t.playing && t.queue.size() == 1) t.wait = d;
    // An idle track starts what is due without waiting for the next update.
    if (!t.playing) advance(t, 0);
    return true;
}

void AnimationState::clearTrack(int track) {
    auto it = tracks_.find(track);
    if (it == tracks_.end()) return;
    it->second.queue.clear();
    it->second.playing = false;
    it->second.wait = 0;
}

void AnimationState::clearTracks() {
    for (auto& [index, t] : tracks_) clearTrack(index);
}

void AnimationState::update(float dt) {
    // Written as a negation so that NaN is refused along with zero and negative steps.
    if (!(dt > 0)) return;
    for (auto& [index, t] : tracks_) advance(t, dt);
}

void AnimationState::advance(Track& t, float dt) {
    float remaining = dt;
    for (;;) {
        if (t.playing) {
            const float duration = t.shown.animation->duration;
            const float time = t.shown.time + remaining;
            if (t.shown.loop && t.queue.empty()) {
                t.shown.time = duration > 0 ? std::fmod(time, duration) : 0;
                return;
            }
            if (time < duration) {
                t.shown.time = time;
                return;
            }
            // Ended (a loop ends its pass because something is queued): hold its last pose.
            remaining = time - duration;
            t.shown.time = duration;
            t.shown.loop = false;
            t.playing = false;
            if (t.queue.empty()) return;
            t.wait = t.queue.front().delay;
        }
        if (t.queue.empty()) return;
        if (remaining < t.wait) {
            t.wait -= remaining;
            return;
        }
        remaining -= t.wait;
        t.wait = 0;
        const Queued next = t.queue.front();
        t.queue.pop_front();
        t.shown = {next.animation, next.loop, 0};
        t.playing = true;
    }
}

// A held pose is clamped instead of wrapped, since fmod at exactly the duration would give 0 and
// jump back to the first pose.
float AnimationState::poseTime(const Shown& s, bool playing) {
    const float duration = s.animation->duration;
    if (playing && s.loop && duration > 0) return std::fmod(s.time, duration);
    return std::min(s.time, duration);
}

void AnimationState::apply(SkeletonPose& pose) const {
    pose.setToSetupPose();
    // A track still waiting out the delay of its first entry has no animation yet and is passed
    // over.
    for (const auto& [index, t] : tracks_)
        if (t.shown.animation) pose.apply(*t.shown.animation, poseTime(t.shown, t.playing));
    pose.updateWorldTransforms();
}

std::string AnimationState::currentAnimationName(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? it->second.shown.animation->name : std::string();
}

float AnimationState::trackTime(int track) const {
    auto it = tracks_.find(track);
    return it != tracks_.end() && it->second.playing ? poseTime(it->second.shown, true) : 0;
}

size_t AnimationState::queuedCount(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? 0 : it->second.queue.size();
}

}  // namespace eng
