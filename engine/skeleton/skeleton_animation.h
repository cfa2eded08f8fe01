#pragma once
// A node showing a skeleton animation read from a json file and its atlas (see FORMAT.md): the
// slots' attachments drawn, in slot order, as quads of the atlas page, posed by the animations
// that its tracks play (see AnimationState). Time advances in update(dt).
//
// Files that are missing (a `missing NAME` event-log line) or damaged give one line on stderr and an
// empty skeleton that draws nothing and quietly ignores animation calls.
#include <memory>
#include <set>
#include <string>

#include "engine/core/node.h"
#include "engine/render/texture.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace eng {

class SkeletonAnimation : public Node {
public:
    // `scale` multiplies the skeleton's lengths and picture sizes (the node's own scale still applies).
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1) {
        return makeAutoreleased<SkeletonAnimation>(jsonFile, atlasFile, scale);
    }
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // Animation calls return false for an unknown animation (reported once per name).
    bool setAnimation(int track, const std::string& name, bool loop);
    bool addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int track = 0);
    // The animation playing on the track, empty when none plays.
    std::string getCurrentAnimationName(int track = 0) const;
    size_t getQueuedAnimationCount(int track = 0) const;

    bool isLoaded() const { return data_ != nullptr; }
    const SkeletonData* getData() const { return data_.get(); }
    // A bone's current pose, or nullptr for an unknown bone.
    const BonePose* findBone(const std::string& name) const;
    // The attachment a slot shows now, empty for none or an unknown slot.
    std::string getSlotAttachment(const std::string& slot) const;

    void update(float dt) override;
    void draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) override;

private:
    bool known(const std::string& name);

    std::unique_ptr<SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    std::unique_ptr<AnimationState> state_;
    Ptr<Texture> page_;
    std::string fileName_;
    float scale_ = 1;
    std::set<std::string> reportedNames_;
};

}  // namespace eng
