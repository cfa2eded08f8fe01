/*
 * Stores pictures as numbered PNG files and keeps no list in memory: pictures() and keep() read
 * the folder afresh through scan(). The number in a file's name is the only record of its age, so
 * fileName() and numberOf() must stay exact inverses for the names the album writes. keep() scans
 * twice, once by name alone to choose a free number and once with decoding to decide which old
 * pictures to drop.
 */
#include "app/album_store.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/render/png_reader.h"
#include "engine/services/atomic_file.h"
#include "engine/services/settings_store.h"
#include "engine/services/whole_file.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefix = "keepsake-";
constexpr const char* kSuffix = ".png";
constexpr size_t kDigits = 6;
constexpr const char* kFolderName = "album";

void say(const AlbumStore::Report& report, const std::string& line) {
    if (report) report(line);
}

// Album files that decode; every other entry reported once.
std::vector<AlbumStore::Picture> scan(const std::string& folder, const AlbumStore::Report& report, bool decode) {
    std::vector<AlbumStore::Picture> found;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::optional<int> number = AlbumStore::numberOf(name);
        if (!number || !it->is_regular_file(ec)) {
            say(report, "album: skipped " + name + ": not a kept picture");
            continue;
        }
        found.push_back({*number, name});
    }
    // A directory is listed in no set order. pictures() promises oldest first, and keep() relies
    // on the last entry having the highest number and the first being the oldest.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.number < b.number; });
    if (!decode) return found;
    std::vector<AlbumStore::Picture> whole;
    for (const AlbumStore::Picture& p : found) {
        const auto bytes = eng::readWholeFile(folder + "/" + p.file);
        std::string error;
        if (bytes && eng::decodePng(*bytes, error)) whole.push_back(p);
        else say(report, "album: skipped " + p.file + ": " + (bytes ? error : "cannot be read"));
    }
    return whole;
}

}  // namespace

AlbumStore AlbumStore::ofDataFolder() {
    const std::string data = eng::SettingsStore::instance().getFolder();
    // An empty data folder must stay empty: joined with the album's name it would become a
    // relative path in the working directory. keep() refuses an empty folder.
    return AlbumStore(data.empty() ? std::string() : (fs::path(data) / kFolderName).string());
}

std::string AlbumStore::fileName(int number) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%0*d", int(kDigits), number);
    return kPrefix + std::string(digits) + kSuffix;
}

std::optional<int> AlbumStore::numberOf(const std::string& name) {
    const std::string prefix = kPrefix, suffix = kSuffix;
    // The length is fixed, so the compares and digit reads below stay inside the name.
    // "keepsake-000012.png" has 9 + 6 + 4 = 19 characters; its digits at 9 to 14 give 12.
    if (name.size() != prefix.size() + kDigits + suffix.size()) return std::nullopt;
    if (name.compare(0, prefix.size(), prefix) != 0 || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return std::nullopt;
    int number = 0;
    for (size_t i = prefix.size(); i < prefix.size() + kDigits; ++i) {
        if (name[i] < '0' || name[i] > '9') return std::nullopt;
        number = number * 10 + (name[i] - '0');
    }
    if (number < 1) return std::nullopt;
    return number;
}

std::vector<AlbumStore::Picture> AlbumStore::pictures(const Report& report) const {
    return scan(folder_, report, /*decode=*/true);
}

eng::Ptr<eng::Texture> AlbumStore::load(const Picture& picture, const Report& report) const {
    const auto bytes = eng::readWholeFile(folder_ + "/" + picture.file);
    std::string error = "cannot be read";
    eng::Ptr<eng::Texture> texture = bytes ? eng::decodePng(*bytes, error) : nullptr;
    if (!texture) say(report, "album: skipped " + picture.file + ": " + error);
    return texture;
}

std::optional<AlbumStore::Picture> AlbumStore::keep(const std::string& png, std::string& error) const {
    if (folder_.empty()) {
        error = "the game has no data folder to keep pictures in";
        return std::nullopt;
    }
    std::error_code ec;
    fs::create_directories(folder_, ec);
    // Numbers go on past every album file, damaged ones included, so that none is written over.
    const std::vector<Picture> named = scan(folder_, {}, /*decode=*/false);
    // Gaps are not filled: with 3 and 7 in the folder, the next is 8.
    const int next = named.empty() ? 1 : named.back().number + 1;
    const Picture kept{next, fileName(next)};
    if (!eng::replaceFileAtomically(folder_ + "/" + kept.file, png, error)) return std::nullopt;
    std::vector<Picture> whole = scan(folder_, {}, /*decode=*/true);
    // Runs only after the new file is written, so a failed write costs no old picture. With 25
    // whole pictures, 0 + 24 < 25 removes the first and 1 + 24 < 25 ends the loop. Subtracting
    // from the unsigned size instead would wrap round for a short list.
    for (size_t i = 0; i + kMostPictures < whole.size(); ++i) remove(whole[i]);
    return kept;
}

bool AlbumStore::remove(const Picture& picture) const {
    // Only a name the album could have written is deleted.
    if (!numberOf(picture.file)) return false;
    std::error_code ec;
    return fs::remove(fs::path(folder_) / picture.file, ec);
}
