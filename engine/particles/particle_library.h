#pragma once
// Particle files by name, read and checked once. A file that is missing (a `missing NAME` event-log
// line) or damaged gives one line on stderr and no configuration; the verdict is kept, so a file
// used again and again is read and reported once.
#include <map>
#include <optional>
#include <string>

#include "engine/particles/particle_config.h"

namespace eng {

class ParticleLibrary {
public:
    static ParticleLibrary& instance();
    // The configuration of a ".plist" file found through FileLookup, or nothing.
    const ParticleConfig* configFor(const std::string& fileName);
    // Forgets what was read (for files that change on disk, as in tests).
    void clear() { configs_.clear(); }

private:
    std::map<std::string, std::optional<ParticleConfig>> configs_;  // by full path, or by name when missing
};

}  // namespace eng
