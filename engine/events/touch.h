#pragma once
// One finger (or the mouse) on the screen.
#include "engine/math/vec2.h"

namespace eng {

class Touch {
public:
    int id = 0;
    // Window pixels, origin top-left, y down, as the backend reports them.
    Vec2 locationInView;
    Vec2 previousLocationInView;
    Vec2 startLocationInView;
    // The same points in design units (origin bottom-left, y up).
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getLocationInView() const { return locationInView; }
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

}  // namespace eng
