// A tapped thumbnail: stars fly to the part of the bride it changes, and half a second later
// SetObject changes it, sparkles there, stores the choice and marks the category done.
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

std::vector<eng::Vec2> Mackup::starTargets(const CategoryRow& row, int item) const {
    const eng::Sprite* layer = faceLayer(row.layer);
    const eng::Vec2 at = layer->getPosition();
    const eng::Size size = layer->getContentSize();
    auto buttonSpot = [this](ToolButton id) { return button(id)->getPosition(); };
    switch (row.star) {
        case StarTarget::Fixed: return {{row.fixedStar.x * f_.sx, row.fixedStar.y * f_.sy}};
        case StarTarget::Layer: return {at};
        case StarTarget::BrushOrLayer:
            if (item == row.noneItem) return {at};
            return {buttonSpot(row.number == kEyeshadow ? kEyeshadowBrush : kBlushBrush)};
        case StarTarget::ToolButton: return {buttonSpot(kLipstickButton)};
        case StarTarget::LeftEdge: return {{at.x - size.width / 2 + 40, at.y}};
        case StarTarget::EarLobes:
            return {{at.x - size.width / 2 + 60, at.y + size.height / 2}, {at.x + size.width / 2 - 60, at.y + size.height / 2}};
        case StarTarget::BelowLayer: return {{at.x, at.y - 170}};
    }
    return {};
}

void Mackup::tapThumbnail(eng::Sprite* thumbnail, eng::Vec2 stagePoint) {
    Hand_Stop();
    setTouchOff();
    pickedTag_ = thumbnail->getTag();
    thumbnail->runAction(eng::Sequence::create({eng::ScaleTo::create(0.2, 0.8f), eng::ScaleTo::create(0.2, 1)}));
    const CategoryRow& row = category(categoryOfTag(pickedTag_));
    const int item = pickedTag_ - 100 * row.number;
    bool soundPlayed = false;
    for (eng::Vec2 target : starTargets(row, item)) {
        eng::ParticleSystem* stars = eng::ParticleSystem::create("star_tails.plist");
        stars->setPosition(stagePoint);
        addChild(stars, row.starZ);
        if (!soundPlayed) eng::Audio::instance().playEffect("tap.mp3");
        soundPlayed = true;
        stars->runAction(eng::MoveTo::create(0.5, target));
    }
    scheduleOnce([this](float) { SetObject(); }, 0.5f, "SetObject");
}

void Mackup::store(const char* key, int value) {
    auto& settings = eng::SettingsStore::instance();
    settings.setIntegerForKey(key, value);
    settings.flush();
}

void Mackup::armTool(eng::Sprite* tool) {
    if (tool->getNumberOfRunningActions() == 0)
        tool->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2, 1, 1.1f), eng::ScaleTo::create(0.2, 1, 1)})));
    tool->setTag(1);
}

void Mackup::SetObject() {
    const Category c = categoryOfTag(pickedTag_);
    if (c != kNoCategory) {
        const CategoryRow& row = category(c);
        const int item = pickedTag_ - 100 * c;
        done_[size_t(c)] = true;
        setTouchOn();
        eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
        for (eng::Vec2 spot : starTargets(row, item)) {
            eng::ParticleSystem* sparkle = eng::ParticleSystem::create("bl.plist");
            sparkle->setPosition(spot);
            addChild(sparkle, row.sparkleZ);
        }
        applyPick(row, item);
    }
    LevelComplet();
}

void Mackup::applyPick(const CategoryRow& row, int item) {
    eng::Sprite* layer = faceLayer(row.layer);
    int& value = look_[size_t(row.number)];
    switch (row.apply) {
        case Apply::Hair: {
            value = item;
            layer->setTexture(pictureName(row.facePattern, value));
            const bool back = value == 9 || value == 6;
            if (back) hairBack_->setTexture(pictureName("Mackup_Use_Hair_Back%d.png", value));
            hairBack_->setVisible(back);
            store(row.key, value);
            break;
        }
        case Apply::Picture:
            value = item;
            layer->setTexture(pictureName(row.facePattern, value));
            store(row.key, value);
            break;
        case Apply::Brushed: {
            const bool shadow = row.number == kEyeshadow;
            if (item == row.noneItem) {
                value = row.noneStored;
                layer->setVisible(false);
                (shadow ? eyeshadowCopy_ : blushCopy_)->setVisible(false);
                store(row.key, value);
                StopEffect();
            } else {
                armTool(button(shadow ? kEyeshadowBrush : kBlushBrush));
            }
            break;
        }
        case Apply::Lipstick: {
            eng::Sprite* lipstick = button(kLipstickButton);
            armTool(lipstick);
            const std::string shade = pictureName("Mackup_panel_lipsttick%d.png", item);
            lipstick->setTexture(shade);
            draggedCopies_[kLipstickDrag]->setTexture(shade);
            break;
        }
    }
}
