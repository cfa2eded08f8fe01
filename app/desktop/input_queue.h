#pragma once
// Input waiting for the game's next frames. One touch or key is handed on per frame, so that every
// frame of a desktop session corresponds to one line of a recorded script and replays exactly;
// moves that pile up behind each other collapse into the latest.
#include <deque>

#include "engine/events/key_code.h"
#include "engine/events/touch.h"

struct QueuedInput {
    enum class Kind { Touch, Key } kind = Kind::Touch;
    eng::TouchPhase phase = eng::TouchPhase::Began;
    eng::Vec2 viewPixels;
    eng::KeyCode key = eng::KeyCode::Unknown;
};

class InputQueue {
public:
    void push(QueuedInput in);
    bool empty() const { return queue_.empty(); }
    QueuedInput pop();
    void clear() { queue_.clear(); }

private:
    std::deque<QueuedInput> queue_;
};
