/*
 * Takes one snapshot of live-object tallies and the director's service counts.
 */
#include "engine/director/engine_counters.h"

#include "engine/core/node.h"
#include "engine/director/director.h"
#include "engine/render/texture.h"

namespace eng {

EngineCounters engineCounters() {
    // Creates a director if none exists, for instance after a reset.
    Director& director = Director::instance();
    // Positional: the order must match the struct's fields, since all are long and a swap would
    // still compile.
    return {LiveCount<Node>::alive(),
            LiveCount<Texture>::alive(),
            long(director.scheduler().callbackCount()),
            long(director.actionManager().actionCount()),
            long(director.actionManager().pausedTargetCount()),
            long(director.eventDispatcher().listenerCount())};
}

}  // namespace eng
