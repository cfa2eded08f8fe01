/*
 * Serves textures by file name from one map, filling a gap first from the preloader, then from
 * disk, then with a checkered placeholder. Four name sets steer what may leave: pictures read from
 * files, names wanted next, names asked for lately, and names set to go. dropUnused moves names
 * from the first set to the last using the middle two, then erases those that only the map still
 * references. Every name in fromFiles_ or leaving_ must also be a key of textures_, since
 * dropUnused and cachedBytes look it up without a check.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/render/pixel_math.h"
#include "engine/render/png_reader.h"
#include "engine/services/event_log.h"
#include "engine/services/file_lookup.h"

namespace eng {

namespace {

// Magenta and white squares: impossible to mistake for a real picture.
Ptr<Texture> makePlaceholder(const std::string& name) {
    constexpr int kCell = 8;
    const int n = TextureCache::kPlaceholderSize;
    auto t = Ptr<Texture>::adopt(new Texture(n, n));
    uint32_t* p = px::words(t->pixels());
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            p[y * n + x] = ((x / kCell + y / kCell) % 2) ? px::pack(255, 255, 255, 255) : px::pack(255, 0, 255, 255);
    t->setName(name);
    t->setPlaceholder(true);
    return t;
}

Ptr<Texture> load(const std::string& name, std::string& error) {
    const auto path = FileLookup::instance().fullPathFor(name);
    if (!path) {
        error = "file not found";
        return nullptr;
    }
    const auto bytes = FileLookup::instance().readFile(name);
    if (!bytes) {
        error = "cannot read " + *path;
        return nullptr;
    }
    return decodePng(*bytes, error);
}

}  // namespace

TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(const std::string& fileName) {
    if (listener_) listener_(fileName);
    // Noted for cached names too, so that dropUnused spares a picture the new scene has just asked
    // for.
    askedLately_.insert(fileName);
    auto it = textures_.find(fileName);
    if (it != textures_.end()) {
        leaving_.erase(fileName);
        return it->second.get();
    }
    std::string error;
    Ptr<Texture> t = takePreloaded(fileName);
    if (!t) {
        t = load(fileName, error);
        if (t) t->rowExtents();  // worked out now, not in the first frame that draws it
    }
    if (t) {
        t->setName(fileName);
        // Only real pictures enter this set; a placeholder stays out of it, and so out of
        // dropUnused's reach.
        fromFiles_.insert(fileName);
    } else {
        // Reported once: the placeholder stays cached under the name.
        std::fprintf(stderr, "texture: cannot load %s: %s\n", fileName.c_str(), error.c_str());
        EventLog::instance().write("missing", fileName);
        t = makePlaceholder(fileName);
    }
    textures_[fileName] = t;
    // The pointer carries no reference of its own: a caller that keeps it must hold one, or a
    // later dropUnused may free the texture.
    return t.get();
}

void TextureCache::put(const std::string& name, Texture* texture) {
    if (!texture) return;
    texture->setName(name);
    textures_[name] = texture;
    // The name may have belonged to a picture from a file; leaving it in either set would let
    // dropUnused discard the new one.
    fromFiles_.erase(name);
    leaving_.erase(name);
}

void TextureCache::clear() {
    textures_.clear();
    fromFiles_.clear();
    wantedNext_.clear();
    askedLately_.clear();
    leaving_.clear();
    preloader_.clear();
}

void TextureCache::dropUnused(bool sceneChanged) {
    if (sceneChanged)
        for (const std::string& name : fromFiles_)
            if (!wantedNext_.count(name) && !askedLately_.count(name)) leaving_.insert(name);
    // Emptied on every call, scene change or not, so that the next change sees only requests made
    // since the previous call.
    askedLately_.clear();
    // Runs on every call because a node may release its picture frames after the scene changed;
    // names still held wait here.
    for (auto it = leaving_.begin(); it != leaving_.end();) {
        auto cached = textures_.find(*it);
        // Held by the cache alone: no node draws it and no copy was made from it.
        if (cached->second->referenceCount() == 1) {
            textures_.erase(cached);
            // Must come before the erase from leaving_, which destroys the string that `it` refers
            // to.
            fromFiles_.erase(*it);
            it = leaving_.erase(it);
        } else {
            ++it;
        }
    }
}

size_t TextureCache::cachedBytes() const {
    size_t bytes = 0;
    for (const std::string& name : fromFiles_) {
        const Texture& t = *textures_.at(name);
        bytes += size_t(t.width()) * size_t(t.height()) * 4;
    }
    return bytes;
}

std::vector<PicturePreloader::Job> TextureCache::jobsFor(const std::vector<std::string>& fileNames) const {
    std::vector<PicturePreloader::Job> jobs;
    for (const std::string& name : fileNames) {
        if (textures_.count(name)) continue;
        // Paths are found here, on the thread that owns the file lookup.
        if (auto path = FileLookup::instance().fullPathFor(name)) jobs.push_back({name, *path});
    }
    return jobs;
}

void TextureCache::preloadNext(const std::vector<std::string>& fileNames) {
    // Holds the whole list, including cached names that jobsFor skips, because those are the ones
    // dropUnused has to keep.
    wantedNext_ = {fileNames.begin(), fileNames.end()};
    preloader_.preloadNext(jobsFor(fileNames));
}

int TextureCache::decodeSlice(double budgetMs) { return preloader_.decodeSlice(budgetMs); }

double TextureCache::frameSliceFor(double frameWorkMs) {
    // About 13.2 ms remain for work and slice together: 3 ms of work leaves 10.2, cut to 8; 7 ms
    // leaves 6.2; 12 ms leaves 1.2, raised to 2.
    constexpr double kFrameMs = 1000.0 / 60, kBrowserMs = 3.5;
    return std::clamp(kFrameMs - kBrowserMs - frameWorkMs, kLeastSliceMs, kFrameSliceMs);
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
    preloader_.preloadInBackground(jobsFor(fileNames));
}

std::vector<std::string> TextureCache::bundledPictures() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FileLookup::instance().getBundledFolder(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

bool TextureCache::preloadDone() { return preloader_.idle(); }

size_t TextureCache::preloadedBytes() { return preloader_.heldBytes(); }

Ptr<Texture> TextureCache::takePreloaded(const std::string& name) {
    std::optional<PicturePreloader::Decoded> found = preloader_.take(name);
    // A file that now resolves elsewhere (one saved into a searched folder since) is loaded afresh.
    if (!found || !found->texture || FileLookup::instance().fullPathFor(name) != found->path) return nullptr;
    ++takenPreloaded_;
    return found->texture;
}

}  // namespace eng
