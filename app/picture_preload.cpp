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
    eng::Director::instance().setSpareWork(
        [] { eng::TextureCache::instance().decodeSlice(eng::TextureCache::kFrameSliceMs); });
}
