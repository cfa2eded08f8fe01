#include "engine/render/texture_cache.h"

#include "engine/services/event_log.h"

namespace eng {

// Placeholder-only cache until PNG decoding lands.
TextureCache& TextureCache::instance() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::get(const std::string& fileName) {
    auto it = textures_.find(fileName);
    if (it != textures_.end()) return it->second.get();
    auto* t = new Texture(kPlaceholderSize, kPlaceholderSize);
    t->setName(fileName);
    t->setPlaceholder(true);
    EventLog::instance().write("missing", fileName);
    textures_[fileName] = Ptr<Texture>::adopt(t);
    return t;
}

void TextureCache::put(const std::string& name, Texture* texture) {
    texture->setName(name);
    textures_[name] = texture;
}

void TextureCache::clear() { textures_.clear(); }

}  // namespace eng
