// The makeup bride's face layers: every look of every category, drawn from the one bride model in
// the makeup stage's frame and cut out round the position its layer is shown at, so that all
// layers stay in register with each other and with the body.
#include "stages/makeup/makeup_layout.h"
#include "tools/bride_model.h"
#include "tools/items/item_table.h"
#include "tools/pictures/makeup_groups.h"

#include <string>

namespace art {

namespace {

namespace ml = makeupLayout;

struct FaceLayer {
    int category;
    int layer;
    int w, h;  // big enough for the largest look
};
// Each runs from look 1 to the last number its category stores.
constexpr FaceLayer kFaceLayers[] = {
    {ml::kEyeLens, ml::kEyeLensLayer, 310, 90},
    {ml::kEyelash, ml::kEyelashLayer, 420, 120},  {ml::kEyeshadow, ml::kEyeshadowLayer, 340, 120},
    {ml::kEyebrow, ml::kEyebrowLayer, 320, 86},   {ml::kEyeliner, ml::kEyelinerLayer, 364, 90},
    {ml::kBlush, ml::kBlushLayer, 330, 100},      {ml::kLipstick, ml::kLipsLayer, 110, 84},
    {ml::kNoseRing, ml::kNoseRingLayer, 260, 188}, {ml::kTikka, ml::kTikkaLayer, 120, 212},
    {ml::kEarring, ml::kEarringLayer, 434, 170},  {ml::kNecklace, ml::kNecklaceLayer, 300, 240},
    {ml::kBindi, ml::kBindiLayer, 64, 80},
};

// Where a layer picture of w x h sits on the stage: its centre, from its anchor and position.
bride::Placement placement(int layer, int w, int h) {
    const ml::LayerPlace& at = ml::kLayers[layer];
    return {at.position.x + (0.5 - at.anchor.x) * w, at.position.y + (0.5 - at.anchor.y) * h, w, h};
}

bride::Frame makeupFrame() { return {1, ml::kBrideOffset.x, ml::kBrideOffset.y}; }

}  // namespace

void makeupFace(kit::AssetWriter& out) {
    const bride::Frame frame = makeupFrame();
    for (const FaceLayer& f : kFaceLayers)
        for (int item = 1; item <= ml::lastStored(f.category); ++item) {
            kit::Picture pic(f.w, f.h);
            items::drawOnBride(pic.cr(), {frame, placement(f.layer, f.w, f.h)}, f.category, item);
            pic.save(out, ml::pictureName(ml::kCategories[f.category].layerPattern, item));
        }
    // The closed lids of a blink: the spa's closed eyes, the same size, in the makeup frame.
    bride::renderPart(bride::Part::ClosedLids, frame, {ml::kClosedLids.x, ml::kClosedLids.y, 330, 110})
        .save(out, ml::kClosedLidsPicture);
}

void makeupHair(kit::AssetWriter& out) {
    // The hair layers hang from near the top of the screen to below its bottom edge, centred low,
    // so they are as tall as a picture may be; styles 1 to 10 (hair has no none item).
    constexpr int kW = 600, kBackW = 700, kH = 1024;  // the back volume reaches wider
    const bride::Frame frame = makeupFrame();
    for (int style = 1; style <= ml::kHairDefault; ++style) {
        kit::Picture pic(kW, kH);
        items::drawOnBride(pic.cr(), {frame, placement(ml::kHairFrontLayer, kW, kH)}, ml::kHair, style);
        pic.save(out, ml::pictureName(ml::kCategories[ml::kHair].layerPattern, style));
    }
    for (int style : ml::kHairWithBack) {
        kit::Picture pic(kBackW, kH);
        items::drawOnBride(pic.cr(), {frame, placement(ml::kHairBackLayer, kBackW, kH)}, ml::kHair, style, items::Piece::Back);
        pic.save(out, ml::pictureName(ml::kHairBackPattern, style));
    }
}

}  // namespace art
