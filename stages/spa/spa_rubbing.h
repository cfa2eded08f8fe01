#pragma once
// The soap and the three masks, rubbed on through the reveal canvas: each stroke starts from a
// snapshot of the face, every move erases a line of brush dabs from it and paints the foam or the
// mask into the holes. Once a stroke has touched enough rub points the whole layer shows, and the
// shower may rinse it off.
#include <array>
#include <cstddef>

#include "stages/spa/spa_step.h"

class SpaRubbing : public SpaStep {
public:
    // What every snapshot draws, in this order: the skin and brows, the eye marks, the dirt, then
    // each pimple with a hair.
    static constexpr size_t kSnapshotCopies = 28;

    explicit SpaRubbing(SpaContext& ctx) : SpaStep(ctx) {}
    // The probe that counts the rub points, and the hidden copies every snapshot draws.
    void setProbe(eng::Sprite* probe) { probe_ = probe; }
    void setSnapshot(const std::array<eng::Sprite*, kSnapshotCopies>& copies) { snapshotCopies_ = copies; }

    void pick(int tool, eng::Vec2 finger) override;
    void move(int tool, stageKit::Segment move) override;
    void release(int tool) override;
    // Every layer's next stroke snapshots afresh.
    void reset() override {
        counter_ = 0;
        stroking_ = {};
    }

    // Snapshots the face into the reveal canvas and shows the tool's foam or mask.
    void Photo_Init(int tool);
    // The page's soap or mask went on in full in the last stroke: the shower then washes its dirt off.
    bool done() const { return counter_ == kDone; }

private:
    // The counter's mark of a step finished in the last stroke.
    static constexpr int kDone = 72;
    // Strokes 0 to 2 are the masks', 3 the soap's, as the rub layers stand.
    static constexpr size_t kFoamStroke = SpaContext::kFoamLayer;
    // The stroke a soap or brush rubs: the foam's, or its own mask's.
    static size_t strokeOf(int tool) { return tool == spaIds::kSoap ? kFoamStroke : size_t(tool - spaIds::kBrush1); }
    void finish(eng::Sprite* layer);

    eng::Sprite* probe_ = nullptr;
    std::array<eng::Sprite*, kSnapshotCopies> snapshotCopies_{};
    int counter_ = 0;
    // Which layers have a stroke under way, whose first move has taken the face's snapshot.
    std::array<bool, 4> stroking_{};
};
