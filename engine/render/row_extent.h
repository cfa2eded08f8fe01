#pragma once
// What a picture's row holds, worked out once: drawing skips clear row ends with it and copies
// opaque spans without reading what lies under them.
namespace eng {

// The first and last texel of a row that is not entirely zero (first > last when the whole row is),
// and whether every texel of the row is opaque.
struct RowExtent {
    int first = 0, last = -1;
    bool opaque = false;
};

}  // namespace eng
