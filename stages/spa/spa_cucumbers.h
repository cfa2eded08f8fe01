#pragma once
// The cucumber slices: a slice held over a free eye target is laid on that eye and stays there,
// keeping the bride's eyes closed, until the steamer lifts it off; then it falls away and its
// thumbnail grows back on the panel, ready to be laid again. Slice 0 is cucumber 1, slice 1
// cucumber 2; side 1 is the left eye, side 2 the right, 0 none. The hints and the eye blink ask
// which eyes are covered.
#include <array>
#include <optional>

#include "stages/spa/spa_laying.h"

class SpaCucumbers : public SpaLaying {
public:
    explicit SpaCucumbers(SpaContext& ctx) : SpaLaying(ctx) {}

    // Ready on the panel, lying on an eye, or steamed off (it can be picked again).
    bool ready(int slice) const { return states_[size_t(slice)] == State::Ready; }
    bool onEye(int slice) const { return states_[size_t(slice)] == State::OnEye; }
    bool anyEyeCovered() const { return sides_[0] != 0 || sides_[1] != 0; }
    // Where a hint hand points at an eye no slice covers: the right one when the left is covered,
    // else the left one at `freeLeftX`; none when both are covered.
    std::optional<eng::Vec2> freeEyeHint(float freeLeftX) const;
    // Every slice still on the face leaves.
    void steamOff();

    void showHand(int tool) override;
    bool pulsesOnHint(int tool) const override { return ready(tool - spaIds::kCucumber1); }
    // Both slices ready again; slices left on the face go, with whatever fall they were in.
    void reset() override;

private:
    enum class State { Ready, OnEye, SteamedOff };

    int targetUnder(int tool, const eng::Rect& probe) const override;
    void lay(int tool, int side) override;
    bool covers(int side) const { return sides_[0] == side || sides_[1] == side; }

    std::array<State, 2> states_{};
    std::array<int, 2> sides_{};  // the eye each slice covers
};
