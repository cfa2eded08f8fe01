/*
 * Gathers the counts from their owners; asking for the scheduler creates the director if none
 * exists.
 */
#include "engine/director/engine_counters.h"

#include "engine/core/node.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"

namespace eng {

EngineCounters engineCounters() {
    return {LiveCount<Node>::alive(), LiveCount<Texture>::alive(),
            long(Director::instance().scheduler().callbackCount())};
}

}  // namespace eng
