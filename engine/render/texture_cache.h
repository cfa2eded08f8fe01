#pragma once
// Pictures by bare file name, decoded once and shared. A missing or undecodable file is reported
// once (a `missing` line in the event log) and replaced by a visible placeholder of kPlaceholderSize.
#include <string>
#include <unordered_map>

#include "engine/core/ref.h"
#include "engine/render/texture.h"

namespace eng {

class TextureCache {
public:
    static constexpr int kPlaceholderSize = 64;
    static TextureCache& instance();
    // Never null: the picture, or the placeholder.
    Texture* get(const std::string& fileName);
    // Registers a picture made in memory (labels, canvases) under a name.
    void put(const std::string& name, Texture* texture);
    void clear();

private:
    std::unordered_map<std::string, Ptr<Texture>> textures_;
};

}  // namespace eng
