// The twenty dresses (five of each cut), each worn on the full-length bride's body and cut around the dress layer's
// place, and each shown alone on a card as its thumbnail in the item column.
#include "stages/dressup/dressup_layout.h"
#include "tools/full_length_bride.h"
#include "tools/kit/gloss.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/dressup_groups.h"

namespace art {

using namespace kit;

namespace {

// Big enough for the skirt's hem, the feet and the drape hanging at the right.
constexpr int kDressW = 600, kDressH = 720;
// Thumbnails: four of them and their gaps stand between the side arrows.
constexpr int kThumbW = 100, kThumbH = 108;

void dress(AssetWriter& out, int set, int number) {
    const auto& at = dressupLayout::kDress.position;
    Picture pic(kDressW, kDressH);
    full_length::drawDressed(pic.cr(), {{}, {at.x, at.y, kDressW, kDressH}}, full_length::dressLook(set, number));
    pic.save(out, dressupLayout::pictureName(dressupLayout::kCategories[set].layerPattern, number));
}

void thumbnail(AssetWriter& out, int set, int number) {
    Picture pic(kThumbW, kThumbH);
    cairo_t* cr = pic.cr();
    const Rgba card = set == 1 ? hex(0xffe6f0) : hex(0xfff1d6);
    glossy(cr, roundedRectShape(5, 4, kThumbW - 10, kThumbH - 12, 18), radial(hex(0xffffff), card),
           {4, palette::goldDark, 0, 3, 4, 0.3, 0.35});
    // The garment spans about 440 units across and y 134 to 792 on the stage; its middle depends on
    // the side its drape hangs at.
    constexpr double kScale = 0.138;
    const full_length::DressLook& look = full_length::dressLook(set, number);
    const double middle = look.garment == full_length::Garment::Anarkali  ? full_length::kCentreX
                          : look.garment == full_length::Garment::Sharara ? 2 * full_length::kCentreX - 425
                                                                          : 425;
    const bride::Frame shrink{kScale, -middle * kScale, -463 * kScale};
    full_length::drawGarment(cr, {shrink, {0, 5, kThumbW, kThumbH}}, look);
    pic.save(out, dressupLayout::pictureName(dressupLayout::kCategories[set].thumbPattern, number));
}

}  // namespace

void dressupDresses(AssetWriter& out) {
    for (int set = 1; set <= 2; ++set)
        for (int n = 1; n <= dressupLayout::kDressCount; ++n) {
            dress(out, set, n);
            thumbnail(out, set, n);
        }
}

}  // namespace art
