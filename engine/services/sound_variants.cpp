/*
 * Turns an effect name into the file to play: the recordings sit in one shared table that each
 * pick looks up again, while the index played last stays in the Picker.
 */
#include "engine/services/sound_variants.h"

#include "engine/services/random.h"

namespace eng {

SoundVariants& SoundVariants::instance() {
    static SoundVariants variants;
    return variants;
}

void SoundVariants::set(const std::string& name, std::vector<std::string> files) {
    // Keeps empty lists out of the table, so pick can rely on at least one file.
    if (files.empty()) table_.erase(name);
    else table_[name] = std::move(files);
}

const std::vector<std::string>* SoundVariants::filesOf(const std::string& name) const {
    const auto it = table_.find(name);
    return it == table_.end() ? nullptr : &it->second;
}

std::string SoundVariants::Picker::pick(const std::string& name) {
    const std::vector<std::string>* files = instance().filesOf(name);
    if (!files) return name;
    const int count = static_cast<int>(files->size());
    // Leaves before the random stream is touched, so a single recording uses up no draw.
    if (count == 1) return files->front();
    auto& random = Random::stream(RandomStream::SoundVariant);
    const auto last = last_.find(name);
    int chosen = 0;
    // The list may have been replaced by a shorter one since the last pick; an index past its end
    // excludes nothing.
    if (last == last_.end() || last->second >= count) {
        chosen = random.intRange(0, count - 1);
    } else {
        // One of the others, evenly: draw among count - 1 and step over the last one.
        chosen = random.intRange(0, count - 2);
        // With 4 files and 1 played last, draws 0, 1, 2 become 0, 2, 3.
        if (chosen >= last->second) ++chosen;
    }
    last_[name] = chosen;
    return (*files)[chosen];
}

}  // namespace eng
