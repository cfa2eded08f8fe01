/*
 * Turns the saved look into item numbers by part, then into a stack of sprites under a parent the
 * caller supplies. The builder draws whatever look it is handed and does not read the store
 * itself. One choice bypasses the look: the dress set comes from the shared DressType. Sprites
 * that are changed or animated later come back as pointers in DressedBride; the others are held
 * only by the parent.
 */
#include "stages/dressup/dressed_bride.h"

#include <string>

#include "app/shared_state.h"
#include "engine/core/sprite.h"
#include "engine/services/settings_store.h"

using namespace dressupLayout;

BrideLook savedBrideLook() {
    // Zeroed first, because rows without items are skipped and their parts must still hold a
    // defined number.
    BrideLook look{};
    auto& store = eng::SettingsStore::instance();
    for (const LookRow& row : kSavedLook)
        if (row.itemCount > 0) look[size_t(row.part)] = store.getIntegerForKey(row.key, row.dressupDefault);
    return look;
}

DressedBride addDressedBride(eng::Node* parent, const BrideLook& look, const ScreenFactors& f) {
    DressedBride bride;
    const auto layer = [&](const std::string& picture, const BrideLayer& at) {
        eng::Sprite* sprite = eng::Sprite::create(picture);
        sprite->setPosition(at.position);
        sprite->setScale(f.m);
        parent->addChild(sprite, at.z);
        return sprite;
    };
    const auto saved = [&](LookPart part) { return look[size_t(part)]; };
    const auto faceLayer = [&](LookPart part, const BrideLayer& at) {
        return layer(pictureName(lookRow(part).dressupLayer, saved(part)), at);
    };
    // A part brushed on in makeup is unset (0) until brushed: its first picture then, hidden.
    const auto brushedLayer = [&](LookPart part, const BrideLayer& at) {
        const int value = saved(part);
        layer(pictureName(lookRow(part).dressupLayer, value < 1 ? 1 : value), at)->setVisible(value >= 1);
    };
    const auto categoryLayer = [&](int category, const BrideLayer& at) {
        bride.layers[size_t(category)] = layer(pictureName(kCategories[category].layerPattern, saved(kCategories[category].part)), at);
    };

    // The twelve layers from back hair to lips share z 0, so z does not separate them and the
    // calls must stay in back-to-front order.
    const int hair = saved(LookPart::Hair);
    const bool back = hasBackHair(hair);
    // A style without back hair, say 3, still gets the sprite, hidden, so a later change to 6 only
    // swaps the texture and shows it.
    bride.backHair = layer(back ? pictureName(kBackHairPattern, hair) : kHiddenBackHair, kBackHair);
    bride.backHair->setScale(f.sx, f.sy);
    bride.backHair->setVisible(back);
    categoryLayer(DressType == 2 ? kDressSet2 : kDressSet1, kDress);
    // Both dress slots hold the one dress sprite, so a pick from either set changes the same
    // layer.
    bride.layers[kDressSet1] = bride.layers[kDressSet2] = bride.layers[DressType == 2 ? kDressSet2 : kDressSet1];
    layer("dressupEye_back.png", kEyeBacking);
    faceLayer(LookPart::EyeLens, kEyeLens);
    bride.face = layer("dressup_face.png", kFace);
    bride.liner = faceLayer(LookPart::EyeLiner, kEyeLiner);
    brushedLayer(LookPart::EyeShadow, kEyeShadow);
    bride.lashes = faceLayer(LookPart::EyeLash, kEyeLash);
    faceLayer(LookPart::EyeBrow, kEyeBrow);
    categoryLayer(kBindi, kBindiLayer);
    brushedLayer(LookPart::Blush, kBlush);
    bride.lips = faceLayer(LookPart::Lipstick, kLips);
    categoryLayer(kNecklace, kNecklaceLayer);
    categoryLayer(kHair, kFrontHair);
    categoryLayer(kEarring, kEarringLayer);
    categoryLayer(kNoseRing, kNoseRingLayer);
    categoryLayer(kTikka, kTikkaLayer);
    return bride;
}
