#pragma once
// The shower and the towel: the shower rinses the reveal canvas under its spray, fades the page's
// dirt once its soap or mask is done and brings the water drops out; the towel then wipes the drops
// off one by one. Pages 1 to 4 (page groups 1 to 4) wash the face: each has its dirt, with the copy
// the snapshot draws, and its own shower and towel flags; the towel dries page 6 too.
#include <array>
#include <cstdint>

#include "stages/spa/spa_step.h"

namespace eng {
class ParticleSystem;
}
class SpaRubbing;

class SpaWash : public SpaStep {
public:
    struct Dirt {
        eng::Sprite* onFace = nullptr;
        eng::Sprite* copy = nullptr;
    };

    SpaWash(SpaContext& ctx, const SpaRubbing& rubbing) : SpaStep(ctx), rubbing_(rubbing) {}
    void setSpray(eng::ParticleSystem* spray) { spray_ = spray; }
    void setDirt(const std::array<Dirt, 4>& dirt) { dirt_ = dirt; }
    // The page group the page shown belongs to: 1 to 4 wash, 5 is page 6, 0 none.
    void setPageGroup(int group) { group_ = group; }

    void pick(int tool, eng::Vec2 finger) override;
    void move(int tool, stageKit::Segment move) override;
    void release(int tool) override;
    void reset() override {
        counter_ = 0;
        group_ = 0;
    }

private:
    bool washPage() const { return group_ >= 1 && group_ <= 4; }
    // The tool-picked flag (1 to 20) a pick sets; 0 for a page that asks for none.
    int pickedFlag(int tool) const;
    eng::Sprite* pageDirt() const { return washPage() ? dirt_[size_t(group_ - 1)].onFace : nullptr; }
    void setDirtOpacity(uint8_t opacity);
    void shower(stageKit::Segment move);
    void towel(stageKit::Segment move);

    const SpaRubbing& rubbing_;
    eng::ParticleSystem* spray_ = nullptr;
    std::array<Dirt, 4> dirt_{};
    int group_ = 0;
    int counter_ = 0;  // the rub points the shower has rinsed
};
