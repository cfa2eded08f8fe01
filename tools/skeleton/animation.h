#pragma once
// The bride's idle animations as key lists; every timeline ends on its first
// key so the animations repeat and chain without a jump.
#include <string>
#include <vector>

namespace skel {

struct RotateKey {
    double time, angle;
};
struct VectorKey {
    double time, x, y;
};
struct AttachmentKey {
    double time;
    std::string name;
};

struct BoneTimeline {
    std::string bone;
    std::vector<RotateKey> rotate;
    std::vector<VectorKey> translate, scale;
};
struct SlotTimeline {
    std::string slot;
    std::vector<AttachmentKey> attachment;
};

struct Animation {
    std::string name;
    double duration = 0;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
};

// Breathing, a gentle sway from the feet, the head and hands moving with it.
Animation idleAnimation();
// The same idle with a blink and a raise of the brows.
Animation idleBlinkAnimation();

}  // namespace skel
