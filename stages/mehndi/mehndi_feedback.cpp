#include "stages/mehndi/mehndi_feedback.h"

#include <array>
#include <cmath>

#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/render/texture.h"
#include "engine/services/audio.h"

namespace mehndiFeedback {

namespace {

constexpr const char* kRestKey = "mehndi_drawing_rest";
// Ink and cover both count from half opacity.
constexpr int kHalf = 128;
// The design's texels are looked at every second one each way: enough to judge a share.
constexpr int kStride = 2;

// Alpha of `sprite`'s picture at `local` (its own content space, origin bottom left); 0 outside.
int alphaAt(const eng::Sprite* sprite, eng::Vec2 local) {
    const eng::Texture* t = sprite->getTexture();
    if (!t) return 0;
    const eng::Rect& r = sprite->getTextureRect();
    const eng::Size size = sprite->getContentSize();
    if (local.x < 0 || local.y < 0 || local.x >= size.width || local.y >= size.height) return 0;
    const int x = int(r.origin.x + local.x);
    const int y = int(r.origin.y + (size.height - local.y));
    if (x < 0 || y < 0 || x >= t->width() || y >= t->height()) return 0;
    return t->pixels()[t->offset(x, y) + 3];
}

// The canvas pixel under `world`, as the byte offset of its alpha; false outside the canvas.
bool canvasAlphaOffset(const eng::RenderTexture* canvas, eng::Vec2 world, size_t& offset) {
    const eng::Vec2 p = canvas->convertToNodeSpace(world);
    const eng::Size size = canvas->getContentSize();
    const eng::Texture* t = canvas->getTexture();
    const int x = int(std::floor(p.x * float(canvas->pixelWidth()) / size.width));
    const int y = int(std::floor((size.height - p.y) * float(canvas->pixelHeight()) / size.height));
    if (x < 0 || y < 0 || x >= t->width() || y >= t->height()) return false;
    offset = t->offset(x, y) + 3;
    return true;
}

}  // namespace

void DrawingSound::drew(eng::Node* clock) {
    clock_ = clock;
    if (effect_ == 0) effect_ = eng::Audio::instance().playEffect(kDrawingSound, true, eng::EffectIds::Side);
    clock_->unschedule(kRestKey);
    clock_->scheduleOnce([this](float) { stop(); }, kRestStops, kRestKey);
}

void DrawingSound::stop() {
    if (clock_) clock_->unschedule(kRestKey);
    if (effect_ == 0) return;
    eng::Audio::instance().stopEffect(effect_);
    effect_ = 0;
}

void DesignProgress::prepare(const eng::Sprite* design, const eng::RenderTexture* canvas) {
    alphaAt_.clear();
    marked_ = false;
    const eng::Texture* cover = canvas->getTexture();
    canvasWidth_ = cover->width();
    canvasHeight_ = cover->height();
    const eng::Size size = design->getContentSize();
    for (int y = 0; y < int(size.height); y += kStride)
        for (int x = 0; x < int(size.width); x += kStride) {
            const eng::Vec2 local{float(x) + 0.5f, float(y) + 0.5f};
            if (alphaAt(design, local) < kHalf) continue;
            size_t offset = 0;
            if (!canvasAlphaOffset(canvas, design->convertToWorldSpace(local), offset)) continue;
            if (cover->pixels()[offset] >= kHalf) alphaAt_.push_back(offset);
        }
}

float DesignProgress::uncoveredShare(const eng::RenderTexture* canvas) const {
    const eng::Texture* cover = canvas->getTexture();
    // Offsets taken on another canvas (or none) say nothing about this one.
    if (alphaAt_.empty() || cover->width() != canvasWidth_ || cover->height() != canvasHeight_) return 0;
    const uint8_t* pixels = cover->pixels();
    size_t open = 0;
    for (size_t offset : alphaAt_) open += pixels[offset] < kHalf;
    return float(open) / float(alphaAt_.size());
}

bool onSkin(const eng::Sprite* limb, const eng::Node* space, eng::Vec2 point) {
    return alphaAt(limb, limb->convertToNodeSpace(space->convertToWorldSpace(point))) >= kHalf;
}

void celebrate(eng::Node* stage, eng::Vec2 at, float scale, int zOrder) {
    eng::Audio::instance().playEffect(kDrawnChime, false, eng::EffectIds::Side);
    // Two rings of gold stars, one after another round the design, each blooming outward from its
    // middle, turning, and fading once it has flown.
    constexpr int kStars = 12;
    const eng::Color3B gold{255, 205, 70};
    for (int i = 0; i < kStars; ++i) {
        const bool outer = i % 2 == 0;
        const float angle = float(i) * 2 * 3.14159265f / kStars;
        const float ring = (outer ? 230.0f : 140.0f) * scale;
        const eng::Vec2 out{std::cos(angle) * ring, std::sin(angle) * ring};
        eng::Sprite* star = eng::Sprite::create(outer ? "particle_star.png" : "particle_sparkle.png");
        star->setPosition(at + out * 0.3f);
        star->setScale(0.3f * scale);
        star->setColor(gold);
        stage->addChild(star, zOrder);
        const float peak = (outer ? 2.2f : 1.6f) * scale;
        star->runAction(eng::Sequence::create(
            {eng::DelayTime::create(0.04 * i),
             eng::Spawn::create({eng::EaseOut::create(eng::MoveTo::create(0.5, at + out), 2),
                                 eng::ScaleTo::create(0.3, peak), eng::RotateBy::create(0.9, outer ? 120 : -120),
                                 eng::Sequence::create({eng::DelayTime::create(0.45), eng::FadeOut::create(0.45)})}),
             eng::RemoveSelf::create()}));
    }
}

}  // namespace mehndiFeedback
