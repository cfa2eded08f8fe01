#pragma once
// Pictures by bare file name, decoded once and shared for the whole run. A missing or undecodable
// file is reported once (a `missing` line in the event log) when it is first asked for, and replaced
// by a visible placeholder of kPlaceholderSize.
//
// preload() decodes pictures on a background thread ahead of need, so that building a screen finds
// them ready; it never reports anything itself, so what is logged, and when, stays as without it.
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;
    static TextureCache& instance();
    ~TextureCache();
    // Never null: the picture, or the placeholder.
    Texture* get(const std::string& fileName);
    // Registers a picture made in memory (labels, canvases) under a name.
    void put(const std::string& name, Texture* texture);
    // Forgets every picture, and every one preloaded or waiting to be.
    void clear();

    // Queues these pictures for decoding on the background thread, in order. Names already cached or
    // queued, and files not found now, are skipped.
    void preload(const std::vector<std::string>& fileNames);
    // Every picture (.png) in the bundled asset folder, by name.
    static std::vector<std::string> bundledPictures();
    // True once every queued picture has been decoded (for tools and tests).
    bool preloadDone();

private:
    struct Decoded {
        std::string path;   // the file it came from
        Ptr<Texture> texture;  // null when it could not be decoded
    };
    struct Queued {
        std::string name, path;
    };
    // The preloaded picture under this name, taken out of the preloader; null when there is none.
    Ptr<Texture> takePreloaded(const std::string& name);
    void decodeQueued();

    std::unordered_map<std::string, Ptr<Texture>> textures_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Queued> queue_;
    std::string decoding_;  // being decoded now; empty when idle
    std::unordered_map<std::string, Decoded> decoded_;
    std::thread worker_;
    bool stopping_ = false;
};

}  // namespace eng
