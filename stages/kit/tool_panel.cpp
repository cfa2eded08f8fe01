/*
 * Holds a stage's tool buttons and page arrows on one layer and slides the buttons in and out a
 * page at a time. build has to come first, since pictures are scaled by f_ and parented to panel_.
 * Pages refer to buttons by index, and page_ picks the entries that bringIn and sendOut move. A
 * turn sends the old page out and moves page_ on; bringing the new page in is left to the caller.
 */
#include "stages/kit/tool_panel.h"

#include <algorithm>

#include "app/control_opacity.h"
#include "app/motions.h"
#include "app/screen_layer.h"
#include "engine/actions/actions.h"
#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"

namespace stageKit {

namespace {

constexpr double kSlide = 0.2;
constexpr double kLeaveAfter = 0.1;
constexpr double kBreath = 0.3;

}  // namespace

void ToolPanel::build(eng::Node* stage, float y, int zOrder, ScreenFactors f) {
    f_ = f;
    panel_ = eng::Layer::create();
    panel_->setPosition(0, y * f.sy);
    stage->addChild(panel_, zOrder);
}

eng::Sprite* ToolPanel::addPicture(const PanelButton& picture) {
    eng::Sprite* sprite = eng::Sprite::create(picture.picture);
    sprite->setPosition(picture.position.x * f_.sx, picture.position.y * f_.sy);
    if (picture.rotation != 0) sprite->setRotation(picture.rotation);
    panel_->addChild(sprite, picture.zOrder);
    return sprite;
}

int ToolPanel::addButton(const PanelButton& button) {
    buttons_.push_back(addPicture(button));
    return int(buttons_.size()) - 1;
}

void ToolPanel::addArrows(const PanelButton& forward, const PanelButton& back) {
    forward_ = addPicture(forward);
    back_ = addPicture(back);
    back_->setOpacity(opacity::kDisabled);
}

void ToolPanel::setPages(std::vector<ToolPage> pages) {
    pages_ = std::move(pages);
    page_ = 1;
}

std::span<const PageEntry> ToolPanel::entries(int page) const {
    // Page numbers start at 1, the vector at 0. A number outside the pages gives an empty span, so
    // bringIn and sendOut then move nothing.
    if (page < 1 || page > pageCount()) return {};
    return pages_[size_t(page - 1)];
}

eng::Vec2 ToolPanel::pointOf(const eng::Touch* touch) const {
    return panel_->convertToNodeSpace(eng::Director::instance().convertToGL(touch->getLocationInView()));
}

int ToolPanel::buttonAt(eng::Vec2 panelPoint) const {
    for (size_t i = 0; i < buttons_.size(); ++i)
        if (isHit(buttons_[i], panelPoint)) return int(i);
    return -1;
}

bool ToolPanel::forwardTapped(eng::Vec2 panelPoint) const {
    // Opacity is the arrow's only on/off state, so fading it for another purpose would also stop
    // its taps. The null test covers a panel without arrows.
    return forward_ && isHit(forward_, panelPoint) && forward_->getOpacity() == opacity::kEnabled;
}

bool ToolPanel::backTapped(eng::Vec2 panelPoint) const {
    return back_ && isHit(back_, panelPoint) && back_->getOpacity() == opacity::kEnabled;
}

void ToolPanel::parkAll(float x) {
    for (eng::Sprite* button : buttons_) button->setPositionX(x);
}

void ToolPanel::bringIn(float pulseLow) {
    for (const PageEntry& entry : entries(page_)) {
        eng::Sprite* button = buttons_.at(size_t(entry.button));
        eng::FiniteTimeAction* slide = motion::slideX(button, entry.restX, kSlide);
        // The breathing never ends, so it has to be the last step of the sequence.
        if (entry.pulses)
            button->runAction(eng::Sequence::create({slide, motion::breatheEndless(pulseLow, 1, kBreath)}));
        else button->runAction(slide);
    }
}

void ToolPanel::sendOut(float x) {
    for (const PageEntry& entry : entries(page_)) {
        eng::Sprite* button = buttons_.at(size_t(entry.button));
        button->runAction(motion::slideX(button, x, kSlide, kLeaveAfter));
    }
}

void ToolPanel::press(eng::Sprite* arrow) {
    // Ends a press still running, so that two presses don't scale the arrow at once.
    arrow->stopAllActions();
    arrow->runAction(motion::press({0.9f, 1, 0.9f, 1}));
}

void ToolPanel::turnForward(float outX) {
    press(forward_);
    back_->setOpacity(opacity::kEnabled);
    // Tests the page being turned to: with 5 pages, leaving page 4 gives 4 + 1 >= 5, so the arrow
    // dims.
    if (page_ + 1 >= pageCount()) forward_->setOpacity(opacity::kDisabled);
    // Has to run before page_ changes, because sendOut moves the entries of the current page.
    sendOut(outX);
    page_ = std::min(page_ + 1, pageCount());
}

void ToolPanel::turnBack(float outX) {
    press(back_);
    forward_->setOpacity(opacity::kEnabled);
    // Leaving page 2 gives 2 - 1 <= 1, so the back arrow dims on the way to page 1.
    if (page_ - 1 <= 1) back_->setOpacity(opacity::kDisabled);
    sendOut(outX);
    page_ = std::max(page_ - 1, 1);
}

}  // namespace stageKit
