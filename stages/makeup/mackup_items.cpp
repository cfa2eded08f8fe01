// A tapped thumbnail: stars fly to the part of the bride it changes, and half a second later
// SetObject changes it, sparkles there, stores the choice and marks the category done.
#include "app/motions.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "stages/makeup/mackup.h"

using namespace mackup;

// Used twice for one pick, for the flight and again for the sparkle. Both calls run before
// applyPick changes the layer, so they measure the same picture and the burst lands where the
// stars arrived.
std::vector<eng::Vec2> Mackup::starTargets(int c, int item) const {
    const eng::Sprite* face = layer(rule(c).layer);
    const eng::Vec2 at = face->getPosition();
    const eng::Size size = face->getContentSize();
    switch (rule(c).star) {
        case StarTarget::HairSpot: return {onStage(kHairSparkle)};
        case StarTarget::Layer: return {at};
        case StarTarget::BrushOrLayer:
            // The none item clears the face layer, so its stars go to the face; a colour only arms
            // the brush, so they go to that button.
            if (item == rule(c).noneItem) return {at};
            return {button(kPaintingTools[rule(c).paintingTool].button)->getPosition()};
        case StarTarget::Lipstick: return {button(kLipstickButton)->getPosition()};
        case StarTarget::LeftEdge: return {{at.x - size.width / 2 + kNoseRingSparkleDx, at.y}};
        case StarTarget::EarLobes:
            return {{at.x - size.width / 2 + kEarringSparkleDx, at.y + size.height / 2},
                    {at.x + size.width / 2 - kEarringSparkleDx, at.y + size.height / 2}};
        // The necklace layer is anchored at its top centre, so the drop counts down from its upper
        // edge: 350.77 - 65 puts the pendant at y 285.77.
        case StarTarget::Pendant: return {{at.x, at.y - kNecklaceSparkleDrop}};
    }
    return {};
}

// Touch goes off here and comes back on in SetObject, so no second pick can overwrite pickedTag_
// while the stars are in flight.
void Mackup::tapThumbnail(eng::Sprite* thumbnail, eng::Vec2 stagePoint) {
    Hand_Stop();
    setTouchOff();
    pickedTag_ = thumbnail->getTag();
    thumbnail->runAction(motion::press({0.8f, 1}));
    const int c = categoryOfTag(pickedTag_);
    // Tag 407, for example, belongs to category 4 and leaves item 7.
    const int item = pickedTag_ - kTagsPerCategory * c;
    // One trail of stars to each target (the earring has two), from the finger.
    for (eng::Vec2 target : starTargets(c, item)) {
        eng::ParticleSystem* stars = eng::ParticleSystem::create("star_tails.plist");
        stars->setPosition(stagePoint);
        addChild(stars, c == kNecklace ? kNecklaceStarZ : kStarZ);
        stars->runAction(eng::MoveTo::create(0.5, target));
    }
    eng::Audio::instance().playEffect("tap.mp3");
    // The delay equals the flight time of the stars; change both together.
    scheduleOnce([this](float) { SetObject(); }, 0.5f, "SetObject");
}

void Mackup::store(const char* key, int value) {
    auto& settings = eng::SettingsStore::instance();
    settings.setIntegerForKey(key, value);
    settings.flush();
}

// Tag 1 marks a tool as armed until StopEffect sets it back to 0. A button that is already moving,
// such as a brush pulsing since its category was chosen, keeps that motion and gains only the tag.
void Mackup::armTool(eng::Sprite* tool) {
    if (tool->getNumberOfRunningActions() == 0)
        tool->runAction(eng::RepeatForever::create(
            eng::Sequence::create({eng::ScaleTo::create(0.2, 1, 1.1f), eng::ScaleTo::create(0.2, 1, 1)})));
    tool->setTag(1);
}

void Mackup::SetObject() {
    const int c = categoryOfTag(pickedTag_);
    if (c != kNoCategory) {
        const int item = pickedTag_ - kTagsPerCategory * c;
        // Set before LevelComplet counts the categories, and for a brushed colour too, so picking
        // a shade is enough to count as used.
        done_[size_t(c)] = true;
        setTouchOn();
        eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
        for (eng::Vec2 spot : starTargets(c, item)) {
            eng::ParticleSystem* sparkle = eng::ParticleSystem::create("bl.plist");
            sparkle->setPosition(spot);
            addChild(sparkle, kSparkleZ[c]);
        }
        applyPick(c, item);
        // She beams at what she wears at once; a colour she is still to be brushed with leaves her
        // face as it was, so the brush shows only its own strokes.
        if (rule(c).apply == Apply::Hair || rule(c).apply == Apply::Picture) life_.react();
    }
    LevelComplet();
}

// Hair and Picture change the face and store at once. A colour or lipstick shade leaves both look_
// and the stored value alone here.
void Mackup::applyPick(int c, int item) {
    const CategoryRule& r = rule(c);
    const char* key = kCategories[c].key;
    eng::Sprite* face = layer(r.layer);
    int& value = look_[size_t(c)];
    switch (r.apply) {
        case Apply::Hair:
            value = item;
            face->setTexture(pictureName(kCategories[c].layerPattern, value));
            if (hasHairBack(value)) layer(kHairBackLayer)->setTexture(pictureName(kHairBackPattern, value));
            // Set on each hair pick: going from style 6 to style 3 loads no back picture, so the
            // old one must be hidden.
            layer(kHairBackLayer)->setVisible(hasHairBack(value));
            store(key, value);
            break;
        case Apply::Picture:
            value = item;
            face->setTexture(pictureName(kCategories[c].layerPattern, value));
            store(key, value);
            break;
        case Apply::Brushed:
            if (item == r.noneItem) {
                value = r.noneStored;
                face->setVisible(false);
                // The copy layer shows the same makeup a second time, so hiding the face layer
                // alone would leave the colour visible.
                layer(c == kEyeshadow ? kEyeshadowCopyLayer : kBlushCopyLayer)->setVisible(false);
                store(key, value);
                // Disarms the tools, so a colour armed earlier does not stay on the brush after
                // none is chosen.
                StopEffect();
            } else {
                armTool(button(kPaintingTools[r.paintingTool].button));
            }
            break;
        case Apply::Lipstick: {
            eng::Sprite* lipstick = button(kLipstickButton);
            armTool(lipstick);
            const std::string shade = pictureName(kLipstickPattern, item);
            lipstick->setTexture(shade);
            // The copy that follows the finger is a separate sprite and needs the new shade as
            // well as the button.
            draggedCopies_[kLipstickDrag]->setTexture(shade);
            break;
        }
    }
}
