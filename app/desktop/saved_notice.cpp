/*
 * Draws a white flash and a label over a finished frame, both faded by one frame counter. show()
 * sets the counter to 0, advance() moves it up to kFrames, where the notice stops being visible,
 * and drawOver() works out both opacities from it without changing it.
 */
#include "app/desktop/saved_notice.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"

namespace {
// The flash starts at this much white and is gone after its frames; the label holds for its first
// frames and then fades with the rest of the notice.
constexpr float kFlashAlpha = 0.7f;
constexpr int kFlashFrames = 18;
constexpr int kLabelHoldFrames = 30;
constexpr float kLabelSize = 72;

// Adding a half makes the cast round to the nearest value: 0.5 gives 128.
uint8_t toByte(float alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

void SavedNotice::show() {
    // The nodes are made once and reused; showing again only restarts the age.
    if (!flash_) {
        flash_ = eng::LayerColor::create({255, 255, 255, 255});
        label_ = eng::Label::createWithTTF("Saved", "GROBOLD.ttf", kLabelSize);
        if (label_) label_->enableOutline({110, 26, 26, 255}, 5);
    }
    age_ = 0;
}

void SavedNotice::advance() {
    if (age_ < kFrames) ++age_;
}

void SavedNotice::drawOver(eng::RenderTarget& frame) {
    if (!visible() || !flash_) return;
    auto& director = eng::Director::instance();
    const eng::Size win = director.getWinSize();
    // Falls in a straight line from 0.7 at age 0 through 0.35 at age 9 to 0 at age 18; after that
    // it is negative and the flash is not drawn.
    const float flash = kFlashAlpha * (1.0f - static_cast<float>(age_) / kFlashFrames);
    // Full up to age 30, then linear: age 45 gives 1 - 15/30 = 0.5.
    const float label = age_ < kLabelHoldFrames
                            ? 1.0f
                            : 1.0f - static_cast<float>(age_ - kLabelHoldFrames) / (kFrames - kLabelHoldFrames);
    eng::RenderQueue queue;
    if (flash > 0) {
        flash_->setContentSize(win);
        flash_->setOpacity(toByte(flash));
        flash_->visit(queue, director.designToPixels());
    }
    if (label_) {
        label_->setPosition(win.width / 2, win.height / 2);
        label_->setOpacity(toByte(label));
        label_->visit(queue, director.designToPixels());
    }
    queue.flush(eng::Renderer::instance(), frame);
}
