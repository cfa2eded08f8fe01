// The design panel: pairs of thumbnails paged by the arrows, the pulsing cone marker that invites a
// pick, the fold toggle, and the button to the other half.
#include "app/control_opacity.h"
#include "app/motions.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/services/audio.h"
#include "stages/mehndi/mehndi_half.h"

using namespace mehndiLayout;

namespace {

constexpr double kSlide = 0.4;
constexpr double kFold = 0.3;

void playTap() { eng::Audio::instance().playEffect("tap.mp3"); }

void slideTo(eng::Node* node, float x) { node->runAction(motion::slideX(node, x, kSlide)); }

eng::Node* marker(eng::Node* thumb) { return thumb->getChildByTag(kMarkerTag); }

}  // namespace

void MehndiHalf::pulseMarker(int design) {
    eng::Node* m = marker(thumb(design));
    m->runAction(motion::breathe(0.9f, 1, 0.3));
    m->runAction(
        eng::RepeatForever::create(eng::Sequence::create({eng::RotateTo::create(0.3, -5), eng::RotateTo::create(0.3, 0)})));
}

void MehndiHalf::stillMarker(int design) {
    eng::Node* m = marker(thumb(design));
    m->stopAllActions();
    m->setScale(1);
    m->setRotation(0);
}

void MehndiHalf::SetThumb() {
    const int n = nextPair_;
    if (n <= kDesignCount) {
        pulseMarker(n);
        slideTo(thumb(n), kThumbLeftX * f_.sx);
        slideTo(thumb(n + 1), kThumbRightX * f_.sx);
        nextPair_ = n + 2;
    }
    backIndex_ = nextPair_ - 1;
}

// The pair comes back with its higher number on the left, and that one's marker pulses.
void MehndiHalf::SetPrevThumb() {
    backIndex_ -= 2;
    const int b = backIndex_;
    pulseMarker(b);
    slideTo(thumb(b), kThumbLeftX * f_.sx);
    slideTo(thumb(b - 1), kThumbRightX * f_.sx);
    nextPair_ = b + 1;
}

bool MehndiHalf::arrowsReady() const {
    return !panelHidden_ && nextArrow_->getNumberOfRunningActions() == 0 &&
           backArrow_->getNumberOfRunningActions() == 0;
}

// Paging puts the cone down: a new pair means a new pick.
void MehndiHalf::putConeAway() {
    stopHint();
    playTap();
    if (cone_->isVisible()) {
        coneHeld_ = 0;
        if (pickedDesign_ >= 1) marker(thumb(pickedDesign_))->setVisible(true);
        cone_->setVisible(false);
        design_->setTag(0);
    }
}

bool MehndiHalf::tapNextArrow() {
    if (!isHit(nextArrow_, panelPoint_) || nextArrow_->getOpacity() != opacity::kEnabled || !arrowsReady()) return false;
    putConeAway();
    nextArrow_->runAction(motion::press({0.9f, 1, 0.9f, 1}));
    const int s = shownPair_;
    if (s <= kDesignCount) {
        playTap();
        // Both markers of the leaving pair: one brought back by the back arrow pulses on the right.
        stillMarker(s);
        stillMarker(s + 1);
        slideTo(thumb(s), kThumbGoneLeftX * f_.sx);
        slideTo(thumb(s + 1), kThumbGoneLeftX * f_.sx);
        SetThumb();
        shownPair_ = s + 2;
        backArrow_->setOpacity(opacity::kEnabled);
        if (shownPair_ >= kDesignCount - 1) nextArrow_->setOpacity(opacity::kDisabled);
    }
    return true;
}

bool MehndiHalf::tapBackArrow() {
    if (!isHit(backArrow_, panelPoint_) || backArrow_->getOpacity() != opacity::kEnabled || !arrowsReady()) return false;
    putConeAway();
    backArrow_->runAction(motion::press({0.9f, 1, 0.9f, 1}));
    const int s = shownPair_;
    stillMarker(s);
    stillMarker(s + 1);
    slideTo(thumb(s), kThumbGoneRightX * f_.sx);
    slideTo(thumb(s + 1), kThumbGoneRightX * f_.sx);
    shownPair_ = s - 2;
    SetPrevThumb();
    nextArrow_->setOpacity(opacity::kEnabled);
    if (shownPair_ == 1) backArrow_->setOpacity(opacity::kDisabled);
    return true;
}

// A press of a thumbnail or a button: down to 0.8 of its size and back, 0.2 s each way.
eng::FiniteTimeAction* MehndiHalf::squeeze() const {
    return eng::Sequence::create({eng::ScaleTo::create(0.2, 0.8f * f_.sx, 0.8f * f_.sy), eng::ScaleTo::create(0.2, f_.sx, f_.sy)});
}

void MehndiHalf::toggleFold() {
    playTap();
    toggle_->runAction(squeeze());
    if (toggle_->getTag() == 1) {
        panelHidden_ = false;
        toggle_->setTag(0);
        toggle_->setTexture("Mackup_PanleDown.png");
        panel_->runAction(eng::MoveTo::create(kFold, {panel_->getPositionX(), kPanelY}));
    } else {
        toggle_->setTag(1);
        toggle_->setTexture("Mackup_PanleUp.png");
        panel_->runAction(eng::MoveTo::create(kFold, {panel_->getPositionX(), kPanelFoldedY}));
        panelHidden_ = true;
    }
}

void MehndiHalf::pressSwapButton() {
    playTap();
    swapButton_->setOpacity(kPressed);
    swapButton_->runAction(eng::Sequence::create({squeeze(), eng::CallFunc::create([this] { MoveToNext(); })}));
}
