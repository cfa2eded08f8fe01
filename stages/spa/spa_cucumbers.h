#pragma once
// The cucumber slices: a slice held over a free eye target is laid on that eye and stays there,
// keeping the bride's eyes closed, until the steamer lifts it off; then it falls away and its
// thumbnail grows back on the panel, ready to be laid again.
#include "stages/spa/spa_laying.h"
#include "stages/spa/spa_slices.h"

class SpaCucumbers : public SpaLaying {
public:
    explicit SpaCucumbers(SpaContext& ctx) : SpaLaying(ctx) {}
    // Where each slice is and which eye it covers.
    const SpaSlices& slices() const { return slices_; }
    // Every slice still on the face leaves.
    void steamOff();

    void showHand(int tool) override;
    // Both slices ready again; slices left on the face go, with whatever fall they were in.
    void reset() override;

private:
    int targetUnder(int tool, const eng::Rect& probe) const override;
    void lay(int tool, int side) override;

    SpaSlices slices_;
};
