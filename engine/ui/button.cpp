/*
 * Turns a claimed touch into picture changes and callback phases. The listener's lambdas hit-test
 * the touch, update the highlight and then report the phase. The picture is never stored as a
 * state of its own: it is worked out again from the enabled flag, the highlight and the three file
 * names whenever one of them changes. The listener is created in init but registered on entering
 * the scene.
 */
#include "engine/ui/button.h"

#include "engine/director/director.h"
#include "engine/ui/touch_hit.h"

namespace eng {

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!Sprite::init(normal)) return false;
    loadTextures(normal, pressed, disabled);

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t) {
        if (!enabled_ || !isShownWithAncestors(*this) || !hits(*t)) return false;
        setHighlighted(true);
        report(TouchPhase::Began);
        return true;
    };
    listener_->onTouchMoved = [this](Touch* t) {
        setHighlighted(hits(*t));
        report(TouchPhase::Moved);
    };
    listener_->onTouchEnded = [this](Touch* t) {
        const bool over = hits(*t);
        // The highlight goes first, so the callback already finds isHighlighted() false and the
        // resting picture back.
        setHighlighted(false);
        report(over ? TouchPhase::Ended : TouchPhase::Cancelled);
    };
    listener_->onTouchCancelled = [this](Touch* /*t*/) {
        setHighlighted(false);
        report(TouchPhase::Cancelled);
    };
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    normalFile_ = normal;
    pressedFile_ = pressed;
    disabledFile_ = disabled;
    showCurrentPicture();
}

void Button::onEnter() {
    Sprite::onEnter();
    // Registering again is a no-op; it brings the listener back after a cleanup removed it.
    Director::instance().eventDispatcher().addEventListenerWithSceneGraphPriority(listener_.get(), this);
}

void Button::onExit() {
    setHighlighted(false);
    Sprite::onExit();
}

void Button::setEnabled(bool enabled) {
    enabled_ = enabled;
    // The flag is cleared directly, since setHighlighted would refresh the picture here and the
    // call below does it anyway.
    if (!enabled) highlighted_ = false;
    showCurrentPicture();
}

bool Button::hits(const Touch& touch) const { return boundingBoxContainsWorldPoint(*this, touch.getLocation()); }

void Button::setHighlighted(bool on) {
    if (highlighted_ == on) return;
    highlighted_ = on;
    showCurrentPicture();
}

// Pressed needs enabled_ as well, so a drag that goes on after the button was disabled may set the
// highlight without showing the pressed picture.
void Button::showCurrentPicture() {
    const std::string* file = &normalFile_;
    if (!enabled_ && !disabledFile_.empty()) file = &disabledFile_;
    else if (enabled_ && highlighted_ && !pressedFile_.empty()) file = &pressedFile_;
    if (*file != getFileName()) setTexture(*file);
}

void Button::report(TouchPhase phase) {
    if (!callback_) return;
    const TouchCallback cb = callback_;  // the callback may replace itself or remove the button
    cb(this, phase);
}

}  // namespace eng
