/*
 * Loads a skeleton, plays its tracks and draws the resulting pose as textured quads. init reads
 * the atlas and json into data_, then builds the pose and the animation state on top of it; a
 * failed load leaves data_ null, which the other methods test before they touch the rest. Each
 * update moves the tracks and recomputes the pose, and draw only reads that pose. Bones, slots and
 * attachments are matched by index between the data and the pose.
 */
#include "engine/skeleton/skeleton_animation.h"

#include <cmath>
#include <cstdio>

#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_json.h"

namespace eng {

namespace {

// The file's text, or nothing after reporting it missing.
std::optional<std::string> readSkeletonFile(const std::string& name) {
    auto text = FileLookup::instance().readFile(name);
    if (!text) {
        EventLog::instance().write("missing", name);
        std::fprintf(stderr, "skeleton: %s not found; the skeleton stays empty\n", name.c_str());
    }
    return text;
}

// The atlas comes first because the json's attachments are resolved against its regions. The first
// failure ends the load, so two missing files still give one message.
std::unique_ptr<SkeletonData> loadSkeleton(const std::string& jsonFile, const std::string& atlasFile) {
    const auto atlasText = readSkeletonFile(atlasFile);
    if (!atlasText) return nullptr;
    std::string error;
    const auto atlas = parseSkeletonAtlas(*atlasText, error);
    if (!atlas) {
        std::fprintf(stderr, "skeleton: %s: %s; the skeleton stays empty\n", atlasFile.c_str(), error.c_str());
        return nullptr;
    }
    const auto jsonText = readSkeletonFile(jsonFile);
    if (!jsonText) return nullptr;
    auto data = parseSkeletonJson(*jsonText, *atlas, error);
    if (!data) {
        std::fprintf(stderr, "skeleton: %s: %s; the skeleton stays empty\n", jsonFile.c_str(), error.c_str());
        return nullptr;
    }
    // The data goes on the heap so its address stays fixed: the AnimationState built in init keeps
    // a reference to it.
    return std::make_unique<SkeletonData>(std::move(*data));
}

}  // namespace

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    fileName_ = jsonFile;
    scale_ = std::isfinite(scale) ? scale : 1;
    data_ = loadSkeleton(jsonFile, atlasFile);
    if (data_) {
        pose_ = std::make_unique<SkeletonPose>(*data_);
        state_ = std::make_unique<AnimationState>(*data_);
        page_ = TextureCache::instance().get(data_->page);
    }
    // An empty skeleton is scheduled too and init still succeeds; update then returns at once, and
    // callers can tell the difference with isLoaded().
    scheduleUpdate();
    return true;
}

// Requires loaded data, so callers test data_ first. The set's insert reports whether the name is
// new, which limits the message to its first use.
bool SkeletonAnimation::known(const std::string& name) {
    if (data_->findAnimation(name)) return true;
    if (reportedNames_.insert(name).second)
        std::fprintf(stderr, "skeleton: %s has no animation %s\n", fileName_.c_str(), name.c_str());
    return false;
}

bool SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!data_ || !known(name)) return false;
    state_->setAnimation(track, name, loop);
    // The pose is recomputed now so that findBone, getSlotAttachment and draw show the new
    // animation before the next update.
    state_->apply(*pose_);
    return true;
}

bool SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!data_ || !known(name)) return false;
    state_->addAnimation(track, name, loop, delay);
    // An idle track may have started the animation at once, so the pose is refreshed here as well.
    state_->apply(*pose_);
    return true;
}

void SkeletonAnimation::clearTracks() {
    // The pose is not recomputed, because cleared tracks go on showing what they held.
    if (state_) state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
    if (state_) state_->clearTrack(track);
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    return state_ ? state_->currentAnimationName(track) : std::string();
}

size_t SkeletonAnimation::getQueuedAnimationCount(int track) const { return state_ ? state_->queuedCount(track) : 0; }

const BonePose* SkeletonAnimation::findBone(const std::string& name) const {
    const int i = data_ ? data_->findBone(name) : -1;
    // The index found in the data also selects the bone in the pose.
    return i < 0 ? nullptr : &pose_->bones()[size_t(i)];
}

std::string SkeletonAnimation::getSlotAttachment(const std::string& slot) const {
    const int i = data_ ? data_->findSlot(slot) : -1;
    return i < 0 ? std::string() : pose_->attachments()[size_t(i)];
}

void SkeletonAnimation::update(float dt) {
    if (!data_) return;
    state_->update(dt);
    state_->apply(*pose_);
}

void SkeletonAnimation::draw(RenderQueue& queue, const Affine& toTarget, uint8_t opacity) {
    if (!data_) return;
    // The scale sits outside the bone transforms, so it stretches the distances between bones as
    // well as the pictures.
    const Affine skeletonToTarget = toTarget * Affine::scaling(scale_, scale_);
    const Color3B tint = getColor();
    for (size_t i = 0; i < data_->slots.size(); ++i) {
        const std::string& name = pose_->attachments()[i];
        if (name.empty()) continue;
        const SlotData& slot = data_->slots[i];
        auto it = slot.attachments.find(name);
        if (it == slot.attachments.end()) continue;
        const AttachmentData& a = it->second;
        const BonePose& bone = pose_->bones()[size_t(slot.bone)];
        DrawQuad q;
        q.texture = page_.get();
        q.source = a.region;
        // Read from right to left: the picture's centre moves to the origin (a 40 by 20 picture
        // shifts by -20, -10), then it is scaled, turned, placed in the bone's space and carried
        // by the bone to the target. Centring first makes scale and rotation act about the middle.
        // The negated angle gives a counter-clockwise turn.
        q.transform = skeletonToTarget * bone.world * Affine::translation(a.x, a.y) * Affine::rotationCW(-a.rotation) *
                      Affine::scaling(a.scaleX, a.scaleY) * Affine::translation(-a.width / 2, -a.height / 2);
        q.size = {a.width, a.height};
        q.color = {tint.r, tint.g, tint.b, opacity};
        q.blend = BlendFunc::normal();
        q.globalZ = getGlobalZOrder();
        queue.add(q);
    }
}

}  // namespace eng
