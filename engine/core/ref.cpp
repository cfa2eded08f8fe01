/*
 * Queues references to be given up later; one shared pool takes them in and drain releases them.
 */
#include "engine/core/ref.h"

#include <algorithm>

namespace eng {

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // Emptying the list first lets destructors pool more objects without upsetting this loop;
        // the outer loop picks those up.
        batch.swap(objects_);
        for (Ref* r : batch) r->release();
    }
}

bool AutoreleasePool::contains(const Ref* r) const {
    return std::find(objects_.begin(), objects_.end(), r) != objects_.end();
}

AutoreleasePool::~AutoreleasePool() { drain(); }

}  // namespace eng
