#pragma once
// The eye pads: a pad held over its own under-eye mark lifts the mark, rests on the eye for three
// seconds, slides away below the stage, and its thumbnail comes back on the panel soon after. The
// part holds the two marks (side 0 left, 1 right), the hidden copies the reveal snapshot draws, and
// which marks a pad has lifted this visit; with both lifted the hints move on to the tweezers, or to
// the pimples when the hairs are already plucked.
#include <array>

#include "stages/spa/spa_blemishes.h"
#include "stages/spa/spa_laying.h"

class SpaEyePads : public SpaLaying {
public:
    SpaEyePads(SpaContext& ctx, const SpaBlemishes& blemishes) : SpaLaying(ctx), blemishes_(blemishes) {}
    void setMarks(const std::array<eng::Sprite*, 2>& marks, const std::array<eng::Sprite*, 2>& copies) {
        marks_ = marks;
        copies_ = copies;
    }
    eng::Sprite* copy(int side) const { return copies_[size_t(side)]; }

    void showHand(int tool) override;
    bool pulsesOnHint(int tool) const override;
    // Pads left on the face go, with whatever slide they were in.
    void reset() override;

private:
    int targetUnder(int tool, const eng::Rect& probe) const override;
    void lay(int tool, int side) override;
    // The mark fades out and leaves later snapshots of the face.
    void lift(int side);
    void testMarksCleared();

    const SpaBlemishes& blemishes_;
    std::array<eng::Sprite*, 2> marks_{};
    std::array<eng::Sprite*, 2> copies_{};
    std::array<bool, 2> lifted_{};
};
