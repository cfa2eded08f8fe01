/*
 * Turns a relative name into the path of the first regular file found under the search folders,
 * trying the bundled folder last. Reading a file goes through the same search, so both agree on
 * which copy wins.
 */
#include "engine/services/file_lookup.h"

#include <filesystem>

#include "engine/services/asset_folder.h"
#include "engine/services/whole_file.h"

namespace eng {

namespace fs = std::filesystem;

FileLookup& FileLookup::instance() {
    static FileLookup lookup;
    return lookup;
}

FileLookup::FileLookup() : bundled_(bundledAssetFolder()) {}

std::optional<std::string> FileLookup::fullPathFor(const std::string& name) const {
    if (name.empty()) return std::nullopt;
    // Names are relative to the search folders; anything that climbs out of them is not looked up.
    const fs::path rel(name);
    if (rel.is_absolute()) return std::nullopt;
    // Compared part by part: "a/../b" is refused although it stays inside, while "a..b" passes.
    for (const auto& part : rel)
        if (part == "..") return std::nullopt;
    std::vector<std::string> all = folders_;
    all.push_back(bundled_);
    std::error_code ec;
    for (const auto& folder : all) {
        // Joined to an empty folder, the name would resolve against the working directory.
        if (folder.empty()) continue;
        const fs::path p = fs::path(folder) / rel;
        if (fs::is_regular_file(p, ec)) return p.string();
    }
    return std::nullopt;
}

std::optional<std::string> FileLookup::readFile(const std::string& name) const {
    const auto path = fullPathFor(name);
    if (!path) return std::nullopt;
    return readWholeFile(*path);
}

}  // namespace eng
