// The skeleton's atlas and JSON: the input is an atlas, a NUL byte, then the JSON. When the atlas
// part is not one, the JSON is read against a small fixed atlas so that it is still exercised.
//
// A skeleton that reads is then played as the game plays its bride: posed from its setup pose, its
// animations queued and set on layered tracks, and time stepped in frames and in long jumps, with
// the pose applied after every step. The pose must keep one entry per bone and slot, show only
// attachments its slots define, and each track must play a known animation within its duration.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_atlas.h"
#include "engine/skeleton/skeleton_json.h"
#include "engine/skeleton/skeleton_pose.h"

namespace {

// Enough animations for three layered tracks and a queue; the rest add nothing new to play.
constexpr size_t kMaxAnimations = 8;
constexpr int kTracks = 3;
constexpr float kFrame = 1.0f / 60;

void checkPose(const eng::SkeletonData& data, const eng::SkeletonPose& pose) {
    if (pose.bones().size() != data.bones.size() || pose.attachments().size() != data.slots.size()) std::abort();
    for (size_t i = 0; i < data.slots.size(); ++i) {
        const std::string& shown = pose.attachments()[i];
        if (!shown.empty() && data.slots[i].attachments.count(shown) == 0) std::abort();
    }
}

void checkTracks(const eng::SkeletonData& data, const eng::AnimationState& state) {
    for (int track = 0; track < kTracks; ++track) {
        const std::string name = state.currentAnimationName(track);
        if (name.empty()) continue;
        const eng::AnimationData* playing = data.findAnimation(name);
        if (!playing) std::abort();
        const float time = state.trackTime(track);
        if (!(time >= 0 && time <= playing->duration)) std::abort();
    }
}

void step(const eng::SkeletonData& data, eng::AnimationState& state, eng::SkeletonPose& pose, float dt) {
    state.update(dt);
    state.apply(pose);
    checkPose(data, pose);
    checkTracks(data, state);
}

void play(const eng::SkeletonData& data) {
    eng::SkeletonPose pose(data);
    eng::AnimationState state(data);
    checkPose(data, pose);

    std::vector<std::string> names;
    for (const auto& [name, animation] : data.animations) {
        if (names.size() == kMaxAnimations) break;
        names.push_back(name);
    }
    // A name the skeleton lacks is refused and leaves the tracks as they are.
    const std::string unknown = names.empty() ? "Idle" : names.back() + "?";
    if (!data.findAnimation(unknown) && (state.setAnimation(0, unknown, true) || state.addAnimation(0, unknown, false, 0)))
        std::abort();
    if (names.empty()) {
        step(data, state, pose, kFrame);
        return;
    }

    // The title screen's idle queue on track 0, back to back and then with delays; a loop on
    // track 1 that hands over to a queued animation; a loop on track 2 that starts late.
    for (const std::string& name : names) state.addAnimation(0, name, false, 0);
    for (size_t i = 0; i < names.size(); ++i) state.addAnimation(0, names[i], i % 2 == 0, 0.1f * float(i));
    state.setAnimation(1, names.back(), true);
    state.addAnimation(1, names.front(), false, 0.25f);
    state.apply(pose);
    checkPose(data, pose);

    for (int frame = 0; frame < 90; ++frame) {
        if (frame == 30) state.addAnimation(2, names[names.size() / 2], true, 0.2f);
        if (frame == 60) state.clearTrack(1);
        step(data, state, pose, kFrame);
    }
    for (const float jump : {0.5f, 2.0f, 30.0f, 1e6f}) step(data, state, pose, jump);
    state.setAnimation(0, names.front(), false);
    state.clearTracks();
    step(data, state, pose, kFrame);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find('\0');
    const std::string atlasText = input.substr(0, split);
    const std::string jsonText = split == std::string::npos ? std::string() : input.substr(split + 1);
    std::string error;
    auto atlas = eng::parseSkeletonAtlas(atlasText, error);
    if (!atlas) atlas = eng::parseSkeletonAtlas("page.png\nbody 0 0 40 100\nhead 40 0 30 30\n", error);
    if (!atlas || jsonText.empty()) return 0;
    const auto skeleton = eng::parseSkeletonJson(jsonText, *atlas, error);
    if (skeleton) play(*skeleton);
    return 0;
}
