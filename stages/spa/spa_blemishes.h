#pragma once
// The tweezers' and the pimple tool's part of the spa: the stray eyebrow hairs and the pimples on
// the face, each with the hidden copy the reveal snapshot draws, the rings that show which pimples
// are left, and how far each step has got. Each step counts to ten and is then marked done, so it
// completes only once a visit.
#include <array>
#include <functional>

#include "app/screen_factors.h"
#include "engine/math/rect.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class SpaBlemishes {
public:
    static constexpr int kPimpleCount = 10;
    static constexpr int kHairCount = 10;

    // Adds the pimples (of random pictures), their copies, the rings and the hairs to `stage`.
    void build(eng::Node* stage, ScreenFactors f);
    // The hidden copies, pimple and hair by turns, in the order the snapshot draws them.
    std::array<eng::Sprite*, kPimpleCount + kHairCount> snapshotCopies() const;

    // The pimple tool is picked: the rings show the pimples left. Its release hides them.
    void pickPimpleTool();
    void releasePimpleTool();

    // Plucks every hair under `tip`, dropping it to `fallenY`; `onPluck` runs first for each.
    // Returns true when this move plucked the last hair.
    bool pluck(const eng::Rect& tip, float fallenY, const std::function<void()>& onPluck);
    // Squeezes every pimple under `tip`; `onSqueeze` runs first for each, `onLast` after the last.
    void squeeze(const eng::Rect& tip, const std::function<void()>& onSqueeze, const std::function<void()>& onLast);

    bool hairsDone() const { return pluckedCount_ == kStepDone; }
    bool pimplesDone() const { return poppedCount_ == kStepDone; }
    // The first pimple still on the face, or nullptr.
    eng::Sprite* firstPimpleShown() const;

private:
    // A step's count once it is over: one past the last hair or pimple.
    static constexpr int kStepDone = 11;

    std::array<eng::Sprite*, kPimpleCount> pimples_{};
    std::array<eng::Sprite*, kPimpleCount> pimpleCopies_{};
    std::array<eng::Sprite*, kPimpleCount> hintRings_{};
    std::array<eng::Sprite*, kHairCount> hairs_{};
    std::array<eng::Sprite*, kHairCount> hairCopies_{};
    // Plucked and squeezed for the visit.
    std::array<bool, kHairCount> plucked_{};
    std::array<bool, kPimpleCount> squeezed_{};
    int pluckedCount_ = 0;
    int poppedCount_ = 0;
};
