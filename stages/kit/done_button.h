#pragma once
// The button a stage leads on through once it is finished: "Move_Next_view.png", flat until the
// stage offers it, then moving as the stage's own offer says (a breathing, a slide in); a tap plays
// the tap sound, stops whatever it ran and shows the stage's press, and the stage hands over to the
// next one a moment later.
#include <initializer_list>

#include "engine/math/vec2.h"

namespace eng {
class Action;
class Node;
class Sprite;
}  // namespace eng
struct StageRow;

namespace stageKit {

// Where the button waits before it is offered.
struct DoneButtonPlace {
    eng::Vec2 at;  // in the stage's space, already times the screen factors where the stage scales
    int zOrder;
    eng::Vec2 startScale;  // flat: 0, or 0 wide only for a button that opens up as it slides in
};

class DoneButton {
public:
    void build(eng::Node* stage, const DoneButtonPlace& place);
    // Offers the button: runs each of `motions` (the stage's breathing, and its slide in if any).
    void offer(std::initializer_list<eng::Action*> motions);
    bool isHit(eng::Vec2 point) const;
    // How many of its motions still run (a sliding button runs two, a breathing one one).
    int runningMotions() const;
    // The tap: the tap sound, the motions stop and `press` runs.
    void press(eng::Action* press);

private:
    eng::Sprite* button_ = nullptr;  // owned by the stage's scene graph
};

// After `delay` seconds `stage` hands over to the stage that follows `row`'s; a second call while
// the first is on its way keeps the first.
void handOverAfter(eng::Node* stage, const StageRow& row, float delay);

}  // namespace stageKit
