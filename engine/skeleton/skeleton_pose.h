#pragma once
// A skeleton's current pose: each bone's local values and its transform to skeleton space, and the
// attachment each slot shows. Animations are applied on top of the setup pose.
#include <string>
#include <vector>

#include "engine/math/affine.h"
#include "engine/skeleton/skeleton_data.h"

namespace eng {

struct BonePose {
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // rotation counter-clockwise
    Affine world;  // bone space to skeleton space
};

class SkeletonPose {
public:
    explicit SkeletonPose(const SkeletonData& data);

    void setToSetupPose();
    // Sets what the animation keys at `time` (clamped to its keys) over the current values.
    void apply(const AnimationData& animation, float time);
    // Recomputes every bone's skeleton-space transform from its parent's.
    void updateWorldTransforms();

    const std::vector<BonePose>& bones() const { return bones_; }
    // Attachment shown by each slot, in draw order; empty for none.
    const std::vector<std::string>& attachments() const { return attachments_; }

private:
    const SkeletonData& data_;
    std::vector<BonePose> bones_;
    std::vector<std::string> attachments_;
};

}  // namespace eng
