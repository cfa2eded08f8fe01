#pragma once
// The eye pads' part of the spa: the two under-eye marks (0 left, 1 right), the hidden copies the
// reveal snapshot draws, and which marks a pad has lifted this visit.
#include <array>

namespace eng {
class Sprite;
}

class SpaEyeMarks {
public:
    SpaEyeMarks() = default;
    SpaEyeMarks(std::array<eng::Sprite*, 2> marks, std::array<eng::Sprite*, 2> copies)
        : marks_(marks), copies_(copies) {}

    eng::Sprite* mark(int side) const { return marks_[size_t(side)]; }
    eng::Sprite* copy(int side) const { return copies_[size_t(side)]; }
    // The mark fades out over `fade` seconds and leaves later snapshots of the face.
    void lift(int side, float fade);
    bool bothLifted() const { return lifted_[0] && lifted_[1]; }

private:
    std::array<eng::Sprite*, 2> marks_{};
    std::array<eng::Sprite*, 2> copies_{};
    std::array<bool, 2> lifted_{};
};
