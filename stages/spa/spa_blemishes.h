#pragma once
// The tweezers and the pimple tool: the tweezers pluck the stray eyebrow hairs under their tip, the
// pimple tool squeezes the pimples under its tip, and each finished step bursts stars and moves the
// hints on. The part holds the hairs and the pimples, each with the hidden copy the reveal snapshot
// draws, the rings that show which pimples are left while the pimple tool is in the finger, and how
// far each step has got. Each step counts to ten and is then marked done, so it completes only once a
// visit.
#include <array>
#include <functional>

#include "engine/math/rect.h"
#include "stages/spa/spa_step.h"

class SpaBlemishes : public SpaStep {
public:
    static constexpr int kPimpleCount = 10;
    static constexpr int kHairCount = 10;

    explicit SpaBlemishes(SpaContext& ctx) : SpaStep(ctx) {}
    // Adds the pimples (of random pictures), their copies, the rings and the hairs to the stage.
    void build();
    // The hidden copies, pimple and hair by turns, in the order the snapshot draws them.
    std::array<eng::Sprite*, kPimpleCount + kHairCount> snapshotCopies() const;

    // The pimple tool's rings show the pimples left from its pick to its release.
    void pick(int tool, eng::Vec2 finger) override;
    void move(int tool, stageKit::Segment move) override;
    void release(int tool) override;
    void showHand(int tool) override;
    bool pulsesOnHint(int tool) const override { return tool == spaIds::kTweezers ? !hairsDone() : !pimplesDone(); }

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
    void pluckHairs(stageKit::Segment move);
    void squeezePimples(stageKit::Segment move);

    Kind hairs_;
    Kind pimples_;
    std::array<eng::Sprite*, kPimpleCount> hintRings_{};
};
