#include "app/picture_preload.h"

#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/render/texture_cache.h"

void preloadPicturesOf(std::initializer_list<Route> routes) {
    std::vector<std::string> names;
    for (Route route : routes)
        for (std::string& name : routePictures(route)) names.push_back(std::move(name));
    eng::TextureCache::instance().preloadNext(names);
}

void decodePicturesEachFrame() {
    eng::Director& director = eng::Director::instance();
    // The frame after a scene came in: the scene it replaced has been let go by then.
    director.setSpareWork([&director, seen = director.sceneChanges()]() mutable {
        eng::TextureCache& cache = eng::TextureCache::instance();
        cache.dropUnused(director.sceneChanges() != seen);
        seen = director.sceneChanges();
        cache.decodeSlice(cache.frameSliceMs());
    });
}
