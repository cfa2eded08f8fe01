// Items on the dress-up bride: a touched thumbnail flies a star trail to the part it changes, and
// half a second later the bride wears it, a sparkle bursts there and the choice is saved.
#include "app/shared_state.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/particles/particle_system.h"
#include "engine/services/audio.h"
#include "engine/services/settings_store.h"
#include "stages/dressup/dressup.h"

using namespace dressupLayout;

// Only the page on show takes part; where its cards overlap, the one drawn on top is touched.
bool Dressup::testItems(eng::Vec2 point) {
    const int c = selectedCategory_;
    if (c < 1 || c > kCategoryCount || currentScreen < 1 || currentScreen > kCategories[c].pageCount) return false;
    eng::Layer* page = pages_[c][currentScreen - 1];
    eng::Node* thumb = topmostHit(page, page->convertToNodeSpace(convertToWorldSpace(point)));
    if (thumb) touchItem(static_cast<eng::Sprite*>(thumb), point);
    return thumb != nullptr;
}

void Dressup::touchItem(eng::Sprite* thumb, eng::Vec2 point) {
    Hand_Stop();
    // Both dress sets store under the same key, so DressType must record which one the number
    // belongs to.
    if (selectedCategory_ == kDressSet1) DressType = 1;
    if (selectedCategory_ == kDressSet2) DressType = 2;
    lastItemTag_ = thumb->getTag();
    press(thumb);

    eng::ParticleSystem* stars = eng::ParticleSystem::create("star_tails.plist");
    stars->setPosition(point);
    addChild(stars, kStarTrailZ);
    eng::Audio::instance().playEffect("tap.mp3");
    // Touches stay off until SetObject, so no second pick can replace lastItemTag_ while the stars
    // are in flight.
    setTouchOff();
    stars->runAction(eng::MoveTo::create(kStarFlight, targetOf(selectedCategory_)));
    scheduleOnce([this](float) { SetObject(); }, kStarFlight, "SetObject");
}

// Hair aims at the crown of the head; everything else at its own layer.
eng::Vec2 Dressup::targetOf(int category) const {
    if (category == kHair) return {kHairTarget.x * f_.sx, kHairTarget.y * f_.sy};
    return layers_[size_t(category)]->getPosition();
}

void Dressup::showHair(int style) {
    layers_[kHair]->setTexture(pictureName(kCategories[kHair].layerPattern, style));
    backHair_->setVisible(hasBackHair(style));
    if (hasBackHair(style)) backHair_->setTexture(pictureName(kBackHairPattern, style));
}

void Dressup::SetObject() {
    const int t = lastItemTag_;
    const int c = t / 100;
    if (c < 1 || c > kCategoryCount) return;
    const int v = t - 100 * c;

    doneFlags_[c - 1] = true;
    setTouchOn();
    eng::Audio::instance().playEffect("object_tap_sparkle.mp3");
    eng::ParticleSystem* sparkle = eng::ParticleSystem::create("bl.plist");
    sparkle->setScale(f_.m);
    sparkle->setPosition(targetOf(c));
    addChild(sparkle, kSparkleZ);

    if (c == kHair) showHair(v);
    else layers_[size_t(c)]->setTexture(pictureName(kCategories[c].layerPattern, v));
    life_.react();

    auto& store = eng::SettingsStore::instance();
    store.setIntegerForKey(kCategories[c].key, v);
    store.flush();
    Levelcomplet();
}
