/*
 * Composes a whole bride from separate pictures for two stages. Each function turns an item number
 * of the look into a picture name, takes its place from that stage's layout tables and paints at
 * once, so the order of the calls is the stacking: later pictures cover earlier ones. Pictures
 * come from the caller's cache, and one that cannot be read is left out.
 */
#include "tests/tools/stage_brides.h"

#include "stages/dressup/dressup_layout.h"
#include "stages/makeup/makeup_layout.h"

#include <string>

namespace assetTest {

namespace {
namespace ml = makeupLayout;
namespace du = dressupLayout;

// Joins a picture name with a row of the makeup layout; the anchor is taken from the table too, as
// layers need not be centred.
Placed layerAt(const std::string& name, int layerIndex) {
    const ml::LayerPlace& at = ml::kLayers[layerIndex];
    return {name, at.position.x, at.position.y, at.anchor.x, at.anchor.y};
}
}  // namespace

void drawMakeupBride(cairo_t* cr, PictureCache& pictures, int column, const BrideLook& k, bool background) {
    auto draw = [&](const Placed& p) {
        if (cairo_surface_t* s = pictures.get(p.name)) drawInColumn(cr, column, s, p);
    };
    // The category picks the file name pattern and layerIndex the place, so the two must be passed
    // as a matching pair.
    auto face = [&](int category, int item, int layerIndex) {
        draw(layerAt(ml::pictureName(ml::kCategories[category].layerPattern, item), layerIndex));
    };
    if (background) draw({"makeupBg.png", 384, 512});
    // z 0, in the order the stage adds them.
    if (k.hair == 6 || k.hair == 9) draw(layerAt(ml::pictureName(ml::kHairBackPattern, k.hair), ml::kHairBackLayer));
    draw(layerAt(ml::kEyeBackPicture, ml::kEyeBackLayer));
    face(ml::kEyeLens, k.lens, ml::kEyeLensLayer);
    draw(layerAt(ml::kBodyPicture, ml::kBodyLayer));
    // 0 means unset for these two, so no picture is asked for; the other categories are drawn even
    // at their none item.
    if (k.shadow > 0) face(ml::kEyeshadow, k.shadow, ml::kEyeshadowLayer);
    if (k.blush > 0) face(ml::kBlush, k.blush, ml::kBlushLayer);
    face(ml::kLipstick, k.lips, ml::kLipsLayer);
    face(ml::kNecklace, k.neck, ml::kNecklaceLayer);  // z 3
    face(ml::kEyebrow, k.brow, ml::kEyebrowLayer);    // z 4
    face(ml::kEyeliner, k.liner, ml::kEyelinerLayer); // z 5
    face(ml::kEyelash, k.lash, ml::kEyelashLayer);
    face(ml::kBindi, k.bindi, ml::kBindiLayer);
    face(ml::kNoseRing, k.nose, ml::kNoseRingLayer);  // z 8
    face(ml::kHair, k.hair, ml::kHairFrontLayer);
    face(ml::kEarring, k.earring, ml::kEarringLayer);
    face(ml::kTikka, k.tikka, ml::kTikkaLayer);
}

void drawDressupBride(cairo_t* cr, PictureCache& pictures, const BrideLook& k, bool background) {
    auto draw = [&](const std::string& name, const du::BrideLayer& at) {
        if (cairo_surface_t* s = pictures.get(name)) drawPlaced(cr, s, {name, at.position.x, at.position.y});
    };
    auto part = [&](LookPart p, int value, const du::BrideLayer& at) { draw(du::pictureName(lookRow(p).dressupLayer, value), at); };
    if (background) draw("dressup_BG.png", {{384, 512}, 0});
    if (du::hasBackHair(k.hair)) draw(du::pictureName(du::kBackHairPattern, k.hair), du::kBackHair);
    // The dress is fixed at item 1; the look has no field for it.
    draw(du::pictureName(du::kCategories[du::kDressSet1].layerPattern, 1), du::kDress);
    draw("dressupEye_back.png", du::kEyeBacking);
    part(LookPart::EyeLens, k.lens, du::kEyeLens);
    draw("dressup_face.png", du::kFace);
    part(LookPart::EyeLiner, k.liner, du::kEyeLiner);
    if (k.shadow > 0) part(LookPart::EyeShadow, k.shadow, du::kEyeShadow);
    part(LookPart::EyeLash, k.lash, du::kEyeLash);
    part(LookPart::EyeBrow, k.brow, du::kEyeBrow);
    part(LookPart::Bindi, k.bindi, du::kBindiLayer);
    if (k.blush > 0) part(LookPart::Blush, k.blush, du::kBlush);
    part(LookPart::Lipstick, k.lips, du::kLips);
    part(LookPart::Necklace, k.neck, du::kNecklaceLayer);
    part(LookPart::Hair, k.hair, du::kFrontHair);
    part(LookPart::Earring, k.earring, du::kEarringLayer);
    part(LookPart::NoseRing, k.nose, du::kNoseRingLayer);
    part(LookPart::Tikka, k.tikka, du::kTikkaLayer);
}

}  // namespace assetTest
