#include "engine/render/texture_cache.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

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

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_.joinable()) worker_.join();
}

Texture* TextureCache::get(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) return it->second.get();
    std::string error;
    Ptr<Texture> t = takePreloaded(fileName);
    if (!t) {
        t = load(fileName, error);
        if (t) t->rowExtents();  // worked out now, not in the first frame that draws it
    }
    if (t) {
        t->setName(fileName);
    } else {
        // Reported once: the placeholder stays cached under the name.
        std::fprintf(stderr, "texture: cannot load %s: %s\n", fileName.c_str(), error.c_str());
        EventLog::instance().write("missing", fileName);
        t = makePlaceholder(fileName);
    }
    textures_[fileName] = t;
    return t.get();
}

void TextureCache::put(const std::string& name, Texture* texture) {
    if (!texture) return;
    texture->setName(name);
    textures_[name] = texture;
}

void TextureCache::clear() {
    textures_.clear();
    std::unique_lock lock(mutex_);
    queue_.clear();
    changed_.wait(lock, [this] { return decoding_.empty(); });
    decoded_.clear();
}

void TextureCache::preload(const std::vector<std::string>& fileNames) {
    std::vector<Queued> found;
    for (const std::string& name : fileNames) {
        if (textures_.count(name)) continue;
        // Paths are found here, on the thread that owns the file lookup.
        if (auto path = FileLookup::instance().fullPathFor(name)) found.push_back({name, *path});
    }
    std::lock_guard lock(mutex_);
    for (Queued& q : found) {
        const bool known = decoded_.count(q.name) || q.name == decoding_ ||
                           std::any_of(queue_.begin(), queue_.end(), [&](const Queued& e) { return e.name == q.name; });
        if (!known) queue_.push_back(std::move(q));
    }
    if (!queue_.empty() && !worker_.joinable()) worker_ = std::thread([this] { decodeQueued(); });
    changed_.notify_all();
}

std::vector<std::string> TextureCache::bundledPictures() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(FileLookup::instance().getBundledFolder(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool TextureCache::preloadDone() {
    std::lock_guard lock(mutex_);
    return queue_.empty() && decoding_.empty();
}

Ptr<Texture> TextureCache::takePreloaded(const std::string& name) {
    Decoded found;
    {
        std::unique_lock lock(mutex_);
        // Not started yet: decoding it here is as quick as waiting for it.
        auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.name == name; });
        if (queued != queue_.end()) {
            queue_.erase(queued);
            return nullptr;
        }
        changed_.wait(lock, [&] { return decoding_ != name; });
        auto it = decoded_.find(name);
        if (it == decoded_.end()) return nullptr;
        found = std::move(it->second);
        decoded_.erase(it);
    }
    // A file that now resolves elsewhere (one saved into a searched folder since) is loaded afresh.
    if (!found.texture || FileLookup::instance().fullPathFor(name) != found.path) return nullptr;
    return found.texture;
}

// The background thread: reads and decodes queued pictures one at a time, by the paths found when
// they were queued, and reports nothing; failures are left for get() to report.
void TextureCache::decodeQueued() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) return;
        Queued next = std::move(queue_.front());
        queue_.pop_front();
        decoding_ = next.name;
        lock.unlock();
        Ptr<Texture> t;
        std::ifstream in(next.path, std::ios::binary);
        if (in) {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            std::string error;
            t = decodePng(bytes.str(), error);
            if (t) t->rowExtents();
        }
        lock.lock();
        decoded_[next.name] = {std::move(next.path), std::move(t)};
        decoding_.clear();
        changed_.notify_all();
    }
}

}  // namespace eng
