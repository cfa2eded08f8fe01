#pragma once
// Where the icon ad goes on the device screen.

namespace platform {

// A rectangle in whole device pixels, measured from the top-left corner, y down.
struct IconAdPixels {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    constexpr bool operator==(const IconAdPixels&) const = default;
};

// The w x h rectangle centred on the scene point (x, y), in design units, as device pixels through the
// director's design-to-window conversion; fractions are dropped (towards zero).
IconAdPixels iconAdPixels(float x, float y, float w, float h);

}  // namespace platform
