/*
 * Merges a move into the last entry only when that entry is a move too, so begins, ends and keys
 * keep their order.
 */
#include "app/desktop/input_queue.h"

void InputQueue::push(QueuedInput in) {
    const bool isMove = in.kind == QueuedInput::Kind::Touch && in.phase == eng::TouchPhase::Moved;
    if (isMove && !queue_.empty()) {
        QueuedInput& last = queue_.back();
        if (last.kind == QueuedInput::Kind::Touch && last.phase == eng::TouchPhase::Moved) {
            last.viewPixels = in.viewPixels;
            return;
        }
    }
    queue_.push_back(std::move(in));
}

// The queue must not be empty; callers test `empty()` first.
QueuedInput InputQueue::pop() {
    QueuedInput in = std::move(queue_.front());
    queue_.pop_front();
    return in;
}
