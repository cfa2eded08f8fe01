/*
 * Writes generated files and keeps a list of them for a stamp file. runGroups picks one group by
 * name and hands it a writer; the group writes its assets, and finish then stores the list. An
 * exception skips finish, so a failed run leaves the stamp as it was.
 */
#include "tools/kit/output.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

namespace kit {

void writeIfChanged(const std::string& path, std::string_view bytes) {
    namespace fs = std::filesystem;
    fs::path p(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path());
    std::error_code ec;
    // Comparing sizes first avoids reading a file that must differ. A failed check or a short read
    // falls through to a rewrite.
    if (fs::exists(p, ec) && fs::file_size(p, ec) == bytes.size()) {
        std::string old(bytes.size(), '\0');
        if (std::FILE* f = std::fopen(path.c_str(), "rb")) {
            const size_t got = std::fread(old.data(), 1, old.size(), f);
            std::fclose(f);
            if (got == old.size() && old == bytes) return;
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) throw std::runtime_error("cannot write " + path);
    const size_t put = std::fwrite(bytes.data(), 1, bytes.size(), f);
    // fclose runs first because buffered bytes may only fail to reach the disk there; it also
    // closes the file after a short write.
    if (std::fclose(f) != 0 || put != bytes.size()) throw std::runtime_error("cannot write " + path);
}

AssetWriter::AssetWriter(std::string assetDir, std::string stampPath)
    : dir_(std::move(assetDir)), stamp_(std::move(stampPath)) {}

void AssetWriter::write(const std::string& name, std::string_view bytes) {
    writeIfChanged(path(name), bytes);
    // Listed even when the bytes were unchanged, but not if writing threw.
    names_.push_back(name);
}

void AssetWriter::finish() const {
    std::ostringstream list;
    for (const auto& n : names_) list << n << '\n';
    writeIfChanged(stamp_, list.str());
    // The stamp must be newer than the generator even when its list is unchanged.
    std::filesystem::last_write_time(stamp_, std::filesystem::file_time_type::clock::now());
}

int runGroups(int argc, char** argv, const std::vector<Group>& groups) {
    // Returns 2 for wrong arguments or an unknown group, 1 when the group throws and 0 on success.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <group> <asset dir> <stamp file>\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    for (const auto& g : groups) {
        if (wanted != g.name) continue;
        try {
            AssetWriter writer(argv[2], argv[3]);
            g.run(writer);
            writer.finish();
            return 0;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s %s: %s\n", argv[0], g.name, e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "%s: no group named %s\n", argv[0], wanted.c_str());
    return 2;
}

}  // namespace kit
