#pragma once
// A stage bride's idle life: she blinks every few seconds, breathes, and beams at each pick (her
// smile widens and a glint lights in each eye). The stage hands over the layers it built her from;
// the life only shows, hides, scales and lifts them, on the fixed clock, drawing only from the
// bride-life random stream. It adds no touch targets and writes nothing to the event log.
#include <array>
#include <vector>

#include "engine/math/vec2.h"
#include "stages/kit/bride_life_schedule.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace stageKit {

struct BrideLifeParts {
    // The closed lids: either a sprite the stage already shows for closed eyes, or a picture hung
    // on `face` (drawn right after it, so the layers the stage adds after the face lie over it) with
    // its centre at `lidsAt` in the face's parent's space.
    eng::Sprite* lids = nullptr;
    eng::Sprite* face = nullptr;
    const char* lidsPicture = nullptr;
    eng::Vec2 lidsAt{};
    // Hidden while the eyes are shut: the liner and lashes drawn for open eyes.
    std::vector<eng::Node*> openEyes{};
    // Widened by a reaction, about their centres.
    std::vector<eng::Node*> mouths{};
    // The glints of a reaction: added to `glintParent` at `glintZ`, one on each eye.
    eng::Node* glintParent = nullptr;
    int glintZ = 0;
    std::array<eng::Vec2, 2> glintsAt{};
    float glintScale = 1;
    // Lifted by up to `breathRise` (in its parent's units, whole steps) over each breath.
    eng::Node* breathing = nullptr;
    float breathRise = 0;
};

class BrideLife {
public:
    static constexpr const char* kGlintPicture = "particle_sparkle.png";
    static constexpr float kSmileWidening = 0.1f;  // the mouth's width grows by this at the peak

    // On the bride-life random stream.
    BrideLife();

    // Builds what the parts need and starts the clock on `stage`.
    void attach(eng::Node* stage, BrideLifeParts parts);
    // A pick pleased her.
    void react() { schedule_.react(); }
    // Her face as at rest now, before the stage copies her layers into a picture.
    void calm() {
        schedule_.calm();
        show();
    }
    // Held while the stage keeps her eyes as they are (closed under a tool, covered): no blinks and
    // no glints, and the eye layers are left to the stage. Released, she opens her eyes.
    void hold();
    void release();
    const BrideLifeSchedule& schedule() const { return schedule_; }
    // Shows the pose the schedule is in now.
    void show();

private:
    BrideLifeSchedule schedule_;
    BrideLifeParts parts_;
    std::vector<float> mouthScales_;
    std::array<eng::Sprite*, 2> glints_{};
    float breathBaseY_ = 0;
    bool shownClosed_ = false;
};

}  // namespace stageKit
