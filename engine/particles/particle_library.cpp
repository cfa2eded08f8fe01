/*
 * Resolves a particle file name to a parsed configuration: lookup, read, plist parse, conversion.
 * The outcome of each name, failure included, stays in configs_, so a repeat call skips the
 * reading and the reporting.
 */
#include "engine/particles/particle_library.h"

#include <cstdio>

#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"

namespace eng {

ParticleLibrary& ParticleLibrary::instance() {
    static ParticleLibrary library;
    return library;
}

const ParticleConfig* ParticleLibrary::configFor(const std::string& fileName) {
    const auto path = FileLookup::instance().fullPathFor(fileName);
    // The "?" prefix keeps an unresolved name apart from real paths; if the name resolves later,
    // its key differs and the file is read then.
    const std::string key = path ? *path : "?" + fileName;
    if (auto it = configs_.find(key); it != configs_.end()) return it->second ? &*it->second : nullptr;

    // Inserted empty before the checks, so an early return still records the failure. Map nodes
    // don't move, so returned pointers last until clear().
    std::optional<ParticleConfig>& slot = configs_[key];
    if (!path) {
        EventLog::instance().write("missing", fileName);
        std::fprintf(stderr, "particles: %s not found; the system stays empty\n", fileName.c_str());
        return nullptr;
    }
    std::string error;
    const auto text = FileLookup::instance().readFile(fileName);
    if (!text) error = "cannot be read";
    std::optional<PlistDict> dict = text ? readPlistDict(*text, error) : std::nullopt;
    if (dict) slot = particleConfigFromPlist(*dict, error);
    if (!slot) {
        // A damaged file is as good as none: the log says so as it does for a missing one.
        EventLog::instance().write("missing", fileName);
        std::fprintf(stderr, "particles: %s: %s; the system stays empty\n", fileName.c_str(), error.c_str());
        return nullptr;
    }
    return &*slot;
}

}  // namespace eng
