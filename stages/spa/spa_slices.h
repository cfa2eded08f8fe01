#pragma once
// The cucumbers' part of the spa: where each of the two slices is and which eye it covers. Slice 0
// is cucumber 1, slice 1 cucumber 2; side 1 is the left eye, side 2 the right, 0 none. The steamer
// lifts the slices off; the hints and the eye blink ask which eyes are covered.
#include <array>

class SpaSlices {
public:
    // Ready on the panel, lying on an eye, or steamed off (it can be picked again).
    enum class State { Ready, OnEye, SteamedOff };

    // A new page: both slices ready, no eye covered.
    void makeReady(int slice) { states_[size_t(slice)] = State::Ready; }
    void uncoverAll() { sides_ = {0, 0}; }

    State state(int slice) const { return states_[size_t(slice)]; }
    // The eye the slice covers, 0 for none.
    int side(int slice) const { return sides_[size_t(slice)]; }
    bool covers(int side) const { return sides_[0] == side || sides_[1] == side; }
    bool anyEyeCovered() const { return sides_[0] != 0 || sides_[1] != 0; }
    bool bothEyesCovered() const { return (sides_[0] == 1 && sides_[1] == 2) || (sides_[0] == 2 && sides_[1] == 1); }
    // The slice on that eye, -1 for none.
    int sliceOn(int side) const { return sides_[0] == side ? 0 : sides_[1] == side ? 1 : -1; }

    void lay(int slice, int side) {
        states_[size_t(slice)] = State::OnEye;
        sides_[size_t(slice)] = side;
    }
    void steamOff(int slice) {
        sides_[size_t(slice)] = 0;
        states_[size_t(slice)] = State::SteamedOff;
    }

private:
    std::array<State, 2> states_{};
    std::array<int, 2> sides_{};
};
