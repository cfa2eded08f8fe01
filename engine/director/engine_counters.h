#pragma once
// A few counts of what the engine holds right now. A game that changes scenes in a loop must come
// back to the same counts each time round: anything that grows is a leak.
namespace eng {

struct EngineCounters {
    long liveNodes = 0;            // nodes not yet destroyed, in a scene or not
    long liveTextures = 0;         // pictures and canvases in memory, cached or not
    long scheduledCallbacks = 0;   // per-frame updates and timers the director's scheduler runs
    long runningActions = 0;       // actions the director's action manager still steps
    long pausedActionTargets = 0;  // nodes whose actions it holds paused
    long eventListeners = 0;       // touch and key listeners registered with the dispatcher
    bool operator==(const EngineCounters&) const = default;
};

EngineCounters engineCounters();

}  // namespace eng
