/*
 * Samples animation keys into each bone's local values and each slot's attachment name, then
 * multiplies the local transforms down the bone tree. Both arrays follow the order of the skeleton
 * data, so the indices in timelines address the setup values and the pose alike. apply leaves the
 * world transforms as they were, so updateWorldTransforms has to run after it before they are
 * read. The pose keeps a reference to the skeleton data, which must outlive it.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <algorithm>

namespace eng {

namespace {

// Index of the last key at or before `time`; keys are sorted and not empty.
template <class Key>
size_t keyBefore(const std::vector<Key>& keys, float time) {
    const auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    // With keys at 0, 1 and 2, time 1 finds the key at 2 and steps back to index 1. A time before
    // the first key gives 0.
    return it == keys.begin() ? 0 : size_t(it - keys.begin()) - 1;
}

// Where `time` lies between key i and the next, 0 to 1.
template <class Key>
float mix(const std::vector<Key>& keys, size_t i, float time) {
    // A result above 0 guarantees that key i + 1 exists; angleAt and pairAt rely on this before
    // reading it.
    if (i + 1 >= keys.size() || time <= keys[i].time) return 0;
    const float span = keys[i + 1].time - keys[i].time;
    return span > 0 ? std::clamp((time - keys[i].time) / span, 0.0f, 1.0f) : 1.0f;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }

float angleAt(const std::vector<AngleKey>& keys, float time) {
    const size_t i = keyBefore(keys, time);
    const float t = mix(keys, i, time);
    // Degrees are blended as plain numbers with no shortest way round: halfway from 350 to 10 is
    // 180.
    return t == 0 ? keys[i].angle : lerp(keys[i].angle, keys[i + 1].angle, t);
}

void pairAt(const std::vector<PairKey>& keys, float time, float& x, float& y) {
    const size_t i = keyBefore(keys, time);
    const float t = mix(keys, i, time);
    if (t == 0) {
        x = keys[i].x;
        y = keys[i].y;
        return;
    }
    x = lerp(keys[i].x, keys[i + 1].x, t);
    y = lerp(keys[i].y, keys[i + 1].y, t);
}

Affine counterClockwise(float degrees) { return Affine::rotationCW(-degrees); }

}  // namespace

SkeletonPose::SkeletonPose(const SkeletonData& data) : data_(data) { setToSetupPose(); }

void SkeletonPose::setToSetupPose() {
    bones_.resize(data_.bones.size());
    for (size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& b = data_.bones[i];
        bones_[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY, {}};
    }
    attachments_.resize(data_.slots.size());
    for (size_t i = 0; i < attachments_.size(); ++i) attachments_[i] = data_.slots[i].attachment;
    updateWorldTransforms();
}

void SkeletonPose::apply(const AnimationData& animation, float time) {
    for (const BoneTimeline& line : animation.bones) {
        const BoneData& setup = data_.bones[size_t(line.bone)];
        BonePose& pose = bones_[size_t(line.bone)];
        // Added to the setup value, not the current one, so applying again does not accumulate:
        // setup 30 with key 15 gives 45 each time.
        if (!line.rotate.empty()) pose.rotation = setup.rotation + angleAt(line.rotate, time);
        if (!line.translate.empty()) {
            float dx, dy;
            pairAt(line.translate, time, dx, dy);
            pose.x = setup.x + dx;
            pose.y = setup.y + dy;
        }
        if (!line.scale.empty()) {
            float sx, sy;
            pairAt(line.scale, time, sx, sy);
            pose.scaleX = setup.scaleX * sx;
            pose.scaleY = setup.scaleY * sy;
        }
    }
    for (const SlotTimeline& line : animation.slots) {
        // Before its first key a slot keeps what it shows; a key holds until the next one.
        if (line.attachment.empty() || time < line.attachment.front().time) continue;
        attachments_[size_t(line.slot)] = line.attachment[keyBefore(line.attachment, time)].name;
    }
}

void SkeletonPose::updateWorldTransforms() {
    // Parents must come before their children in the list, since a child reads its parent's
    // finished world transform.
    for (size_t i = 0; i < bones_.size(); ++i) {
        BonePose& b = bones_[i];
        const Affine local =
            Affine::translation(b.x, b.y) * counterClockwise(b.rotation) * Affine::scaling(b.scaleX, b.scaleY);
        const int parent = data_.bones[i].parent;
        b.world = parent < 0 ? local : bones_[size_t(parent)].world * local;
    }
}

}  // namespace eng
