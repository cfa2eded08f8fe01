#pragma once
// Delivers touches and keys to listeners.
#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/events/listeners.h"

namespace eng {

class EventDispatcher {
public:
    // Bound to `node`: asked in draw order, the node drawn on top first.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Not bound to a node: priority < 0 is asked before every node listener, > 0 after; lower first.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(const Node* node, bool recursive = false);
    void pauseEventListenersForTarget(const Node* node, bool recursive = false);
    void resumeEventListenersForTarget(const Node* node, bool recursive = false);
    void removeAll();
    // Listeners registered: what a leak check counts.
    size_t listenerCount() const { return listeners_.size(); }
    // Touches already claimed by listeners of nodes under `root` go on reaching those listeners
    // (moves, end, cancel) while they are paused, until the touch is over or they are removed. For a
    // scene that leaves for a transition: the press that started it is heard to its end.
    void keepClaimedTouches(const Node* root);
    // Ends the touches claimed by listeners of nodes under `root` (every claimed touch when null):
    // each claimant still registered hears its cancel, whether enabled or paused (a cancel is how it
    // lets go of what the touch held), and the touch's later phases reach nobody. For a finger the
    // system takes away (the app leaves the foreground) or a screen that an overlay covers.
    void cancelClaimedTouches(const Node* root = nullptr);

    // Delivers one phase of a touch (the Touch is kept by the caller across its phases). A touch at
    // a point that is not a finite number is not delivered; released there, it is cancelled.
    void dispatchTouch(TouchPhase phase, Touch* touch);
    void dispatchKey(bool pressed, KeyCode code, int platformCode);

private:
    // Listeners in the order they are asked now: fixed < 0, node listeners top-most first, fixed > 0.
    std::vector<Ptr<EventListener>> ordered(bool touch) const;
    static bool usable(const EventListener& l);

    std::vector<Ptr<EventListener>> listeners_;
    struct Claimant {
        Ptr<EventListener> listener;
        bool heardWhilePaused = false;
    };
    struct Claim {
        int touchId;
        std::vector<Claimant> claimants;
        Touch last;  // the touch as its latest phase left it, for a cancel from outside
    };
    // Each claimant of `claim` that is still registered hears the touch's cancel.
    static void cancel(const Claim& claim, Touch* touch);
    // The claim ends before its claimants hear the cancel, as a handler may start a touch itself.
    void endWithCancel(std::vector<Claim>::iterator claim, Touch* touch);
    // A removed listener hears no more of the touches it claimed, and its node may be gone: the
    // claims let go of it, and a claim left without claimants ends.
    void dropRemovedClaimants();
    std::vector<Claim> claims_;
};

}  // namespace eng
