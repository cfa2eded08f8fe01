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

    // Plucks every hair under `tip`, dropping it to `fallenY`, or squeezes every pimple under it;
    // `onPluck` or `onSqueeze` runs first for each. True when this move took the last of them.
    bool pluck(const eng::Rect& tip, float fallenY, const std::function<void()>& onPluck);
    bool squeeze(const eng::Rect& tip, const std::function<void()>& onSqueeze);

    bool hairsDone() const { return hairs_.count == kStepDone; }
    bool pimplesDone() const { return pimples_.count == kStepDone; }
    // The first pimple still on the face, or nullptr.
    eng::Sprite* firstPimpleShown() const;

private:
    // A step's count once it is over: one past the last hair or pimple.
    static constexpr int kStepDone = 11;

    static_assert(kPimpleCount == kHairCount, "the snapshot draws a pimple and a hair by turns");
    // The hairs or the pimples: on the face, their copies, which are taken for the visit and how many.
    struct Kind {
        std::array<eng::Sprite*, kHairCount> onFace{};
        std::array<eng::Sprite*, kHairCount> copies{};
        std::array<bool, kHairCount> taken{};
        int count = 0;
    };
    static bool takeUnder(const eng::Rect& tip, Kind& kind, const std::function<void()>& onTake,
                          const std::function<void(int)>& take);

    Kind hairs_;
    Kind pimples_;
    std::array<eng::Sprite*, kPimpleCount> hintRings_{};
};
