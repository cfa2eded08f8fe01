#pragma once
// A skeleton as read from its files: bones in parent-before-child order with their setup pose,
// slots in draw order, attachments (pictures from atlas regions) per slot, and animations.
// See FORMAT.md for the files.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/rect.h"

namespace eng {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for a root
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // rotation in degrees counter-clockwise
};

struct AttachmentData {
    Rect region;  // texels of the atlas page, origin top-left
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // placement in the bone's space
    float width = 0, height = 0;  // drawn size, centred on (x, y)
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    std::map<std::string, AttachmentData> attachments;
};

struct AngleKey {
    float time = 0, angle = 0;
};
struct PairKey {
    float time = 0, x = 0, y = 0;
};
struct AttachmentKey {
    float time = 0;
    std::string name;  // empty hides the slot
};

// Rotation and translation keys are offsets from the setup pose; scale keys multiply it.
struct BoneTimeline {
    int bone = 0;
    std::vector<AngleKey> rotate;
    std::vector<PairKey> translate;
    std::vector<PairKey> scale;
};

struct SlotTimeline {
    int slot = 0;
    std::vector<AttachmentKey> attachment;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

struct SkeletonData {
    std::string page;  // the atlas page picture
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::map<std::string, AnimationData> animations;

    int findBone(const std::string& name) const;
    int findSlot(const std::string& name) const;
    const AnimationData* findAnimation(const std::string& name) const;
};

}  // namespace eng
