#include "stages/spa/spa_cucumbers.h"

#include "engine/actions/actions.h"
#include "engine/services/audio.h"
#include "stages/spa/spa_layout.h"

using namespace spaLayout;
using namespace spaIds;

namespace {

constexpr int kLaidSliceZ = 15;
constexpr float kSliceFall = 0.7f;
constexpr float kSliceGone = 0.3f;
constexpr int kSteamedSliceThumbZ = 10;

// Slice 0 is cucumber 1, 1 is cucumber 2.
int sliceOf(int tool) { return tool - kCucumber1; }

}  // namespace

std::optional<eng::Vec2> SpaCucumbers::freeEyeHint(float freeLeftX) const {
    if (covers(1) && covers(2)) return std::nullopt;
    return eng::Vec2{covers(1) ? kFreeRightEyeHintX : freeLeftX, kEyeHintY};
}

void SpaCucumbers::showHand(int /*tool*/) {
    if (const auto freeEye = freeEyeHint(kFreeLeftEyeSliceHintX)) ctx_.hintHand.pressAt(*freeEye);
}

void SpaCucumbers::reset() {
    for (int k = 0; k < 2; ++k) {
        eng::Sprite* sliceThumb = ctx_.thumb(Thumb(kCucumberThumb1 + k));
        sliceThumb->stopAllActions();
        sliceThumb->setScale(1);
    }
    states_ = {};
    sides_ = {};
    takeOff({kCucumber1, kCucumber2});
}

// The eye a slice would cover (its side): one the other slice leaves free.
int SpaCucumbers::targetUnder(int tool, const eng::Rect& probe) const {
    const int otherSide = sides_[size_t(1 - sliceOf(tool))];
    if (probe.intersectsRect(ctx_.onStage(kLeftEyeTarget)) && otherSide != 1) return 1;
    if (probe.intersectsRect(ctx_.onStage(kRightEyeTarget)) && otherSide != 2) return 2;
    return kNoTarget;
}

// The sound first, the sparkle once the slice lies.
void SpaCucumbers::lay(int tool, int side) {
    const int slice = sliceOf(tool);
    const int otherSide = sides_[size_t(1 - slice)];
    eng::Audio::instance().playEffect("cucumber.mp3");
    ctx_.hintHand.stop();
    states_[size_t(slice)] = State::OnEye;
    sides_[size_t(slice)] = side;

    eng::Sprite* sprite = ctx_.tool(tool);
    sprite->setLocalZOrder(kLaidSliceZ);
    sprite->setPosition(ctx_.onStage(kSliceRest[side]));
    ctx_.sparkle(kSliceRest[side]);

    // Both slices lie: the steamer is next.
    if (ctx_.stepPhase == 1 && otherSide != 0) ctx_.moveHints(HintStep::Steamer, 2);
    else ctx_.moveHints(HintStep::Cucumbers, 1);
    ctx_.showHints();
}

// The left slice drops straight down, the right one falls towards its thumbnail. Its thumbnail
// grows back on the panel.
void SpaCucumbers::steamOff() {
    for (int side = 1; side <= 2; ++side) {
        const int slice = sides_[0] == side ? 0 : sides_[1] == side ? 1 : -1;
        if (slice < 0) continue;
        eng::Sprite* sprite = ctx_.tool(kCucumber1 + slice);
        eng::Sprite* sliceThumb = ctx_.thumb(Thumb(kCucumberThumb1 + slice));
        sides_[size_t(slice)] = 0;
        states_[size_t(slice)] = State::SteamedOff;
        sliceThumb->setLocalZOrder(kSteamedSliceThumbZ);
        // The thumbnail's panel x serves as the stage x.
        const float x = side == 1 ? sprite->getPositionX() : sliceThumb->getPositionX();
        sprite->runAction(eng::Sequence::create({eng::MoveTo::create(kSliceFall, {x, kFallenY * ctx_.f.sy}),
                                                 eng::DelayTime::create(kSliceGone), eng::ScaleTo::create(0, 0)}));
        sliceThumb->runAction(eng::Sequence::create({eng::DelayTime::create(1), eng::ScaleTo::create(0.2, 1)}));
        eng::Audio::instance().playEffect("cucumber.mp3");
    }
}
