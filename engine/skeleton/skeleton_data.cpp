/*
 * Looks names up: bones and slots by a linear search that gives their vector index or -1,
 * animations through the map as a pointer to the stored entry or null.
 */
#include "engine/skeleton/skeleton_data.h"

namespace eng {

int SkeletonData::findBone(const std::string& name) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == name) return int(i);
    return -1;
}

int SkeletonData::findSlot(const std::string& name) const {
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].name == name) return int(i);
    return -1;
}

const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animations.find(name);
    return it == animations.end() ? nullptr : &it->second;
}

}  // namespace eng
