#pragma once
// Which animations play on a skeleton: numbered tracks, each with the animation it shows and a
// queue of animations to follow.
//
// A non-looping animation ends at its duration and the next queued one starts at once, or after its
// delay, during which the track holds the pose the last one ended on. A looping animation repeats;
// with something queued behind it, it hands over at the end of the pass in progress. A track with
// nothing left to play holds its last pose. Tracks apply in ascending order over the setup pose,
// later tracks winning for the bones and slots they key.
#include <deque>
#include <map>
#include <string>

#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace eng {

class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data) : data_(data) {}

    // Plays `name` from its start now, dropping the track's queue. False for an unknown name.
    bool setAnimation(int track, const std::string& name, bool loop);
    // Queues `name` after what the track plays (or at once on an idle track), `delay` seconds later.
    bool addAnimation(int track, const std::string& name, bool loop, float delay);
    // Empties the track; it holds the pose it had.
    void clearTrack(int track);
    void clearTracks();

    void update(float dt);
    // Sets `pose` to the setup pose with every track's animation on top.
    void apply(SkeletonPose& pose) const;

    // The animation playing on the track; empty when none plays (cleared, ended, or waiting a delay).
    std::string currentAnimationName(int track) const;
    // Seconds into the playing animation (for a loop, into the pass in progress).
    float trackTime(int track) const;
    size_t queuedCount(int track) const;

private:
    struct Shown {
        const AnimationData* animation = nullptr;
        bool loop = false;
        float time = 0;
    };
    struct Queued {
        const AnimationData* animation;
        bool loop;
        float delay;
    };
    struct Track {
        Shown shown;           // what the pose shows: playing, or held after the end
        bool playing = false;
        std::deque<Queued> queue;
        float wait = 0;        // left of the front entry's delay while nothing plays
    };
    const AnimationData* find(const std::string& name) const;
    static void advance(Track& t, float dt);
    static float poseTime(const Shown& s, bool playing);

    const SkeletonData& data_;
    std::map<int, Track> tracks_;
};

}  // namespace eng
