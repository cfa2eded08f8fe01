// The spa's tool tray across the bottom of the screen, its page buttons and
// the thumbnails that stand on it. Thumbnails are trimmed to what they show,
// since their sizes are the areas a finger picks them by.
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/spa_groups.h"
#include "tools/pictures/spa_objects.h"
#include "tools/pictures/style.h"

#include <string>

namespace art {

using namespace kit;

namespace {


// The tray is centred on the bottom edge of the screen's panel strip, so only
// its upper half shows; its top rim stands about 220 above that centre.
void tray(AssetWriter& out) {
    constexpr int kW = 780, kH = 444;
    Picture pic(kW, kH);
    cairo_t* cr = pic.cr();
    const double top = 8;
    Shape body = roundedRectShape(6, top, kW - 12, kH - top, 46);
    glossy(cr, body, vertical(hex(0xf6d47a), hex(0xc8902c)), {7, palette::outline, 0, -2, 8, 0.3, 0.0});
    Shape inner = roundedRectShape(28, top + 24, kW - 56, kH - top, 32);
    fillOutline(cr, inner, vertical(hex(0xd8f4ee), hex(0x9edcd0)), 4);
    // Mehndi vines and lotuses painted along the inside of the tray.
    cairo_save(cr);
    cairo_new_path(cr);
    inner(cr);
    cairo_clip(cr);
    vine(cr, {{40, 210}, {200, 180}, {390, 205}, {580, 180}, {740, 210}}, hex(0x5ab8a8), hex(0x7ccdbd), 4, 14);
    for (int i = 0; i < 5; ++i) mandala(cr, 80 + i * 155, 215, 30, hex(0xbfeae2), hex(0x7ccdbd), 0.8);
    cairo_restore(cr);
    // The gilded rim: a bead row and scallops.
    cairo_save(cr);
    cairo_new_path(cr);
    body(cr);
    cairo_clip(cr);
    scallopBorder(cr, 40, kW - 40, top + 13, 9, hex(0xfff2c0), 3);
    for (int i = 0; i < 24; ++i) {
        circle(cr, 46 + i * 29.5, top + 13, 3.5);
        cairo_set_source_rgb(cr, 0.84, 0.2, 0.45);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Handles at both ends.
    for (double x : {26.0, kW - 26.0}) paisley(cr, x, 120, 40, x < 100 ? -30 : 30, hex(0xffe08a), palette::goldDark, 3);
    pic.save(out, "Spa_Panel.png");
}

template <class Draw>
void thumb(AssetWriter& out, const std::string& name, int w, int h, Draw draw) {
    Picture pic(w, h);
    draw(pic.cr(), w / 2.0, h / 2.0);
    pic.trimmed(3).save(out, name);
}

}  // namespace

void spaPanel(AssetWriter& out) {
    tray(out);
    roundButton(84, hex(0x3cc04a), [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, true); }).save(out, "Spa_Next.png");
    roundButton(84, hex(0x3cc04a), [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, false); }).save(out, "Spa_Prev.png");
    // Page 1: soap, shower, towel.
    thumb(out, "Soap_Thumb1.png", 160, 120, [](cairo_t* cr, double x, double y) {
        spa::soapDish(cr, x, y + 8, 1.0);
        spa::soapBar(cr, x, y - 4, 0.82);
    });
    thumb(out, "Soap_Thumb2.png", 160, 120, [](cairo_t* cr, double x, double y) {
        spa::soapDish(cr, x, y + 8, 1.0);
        spa::bubbles(cr, x, y + 6, 0.9);
    });
    thumb(out, "Shower_Thumb.png", 130, 170, [](cairo_t* cr, double x, double y) { spa::shower(cr, x, y - 24, 0.78, 76); });
    thumb(out, "Spa_Towel_Thumb.png", 170, 120, [](cairo_t* cr, double x, double y) { spa::towelFolded(cr, x, y, 1.0); });
    // Pages 2 to 4: a bowl of paste with its brush standing beside it.
    for (int k = 1; k <= 3; ++k) {
        thumb(out, "Spa_Panel_Mask" + std::to_string(k) + ".png", 130, 100, [k](cairo_t* cr, double x, double y) { spa::maskBowl(cr, x, y - 4, 1.0, k); });
        thumb(out, "Spa_Panel_Brush" + std::to_string(k) + ".png", 56, 140, [k](cairo_t* cr, double x, double y) {
            spa::maskBrush(cr, x, y - 62, y + 62, 34, k);
        });
    }
    // Page 5: the pads on their plate, tweezers and the pimple tool.
    thumb(out, "Spa_Plate_EyeDut.png", 220, 100, [](cairo_t* cr, double x, double y) { spa::plate(cr, x, y, 190, 64, hex(0xf0a0c8)); });
    thumb(out, "Spa_panel_Left_eye.png", 90, 60, [](cairo_t* cr, double x, double y) { spa::eyePad(cr, x, y - 6, 0.8, -1); });
    thumb(out, "Spa_panel_Right_eye.png", 90, 60, [](cairo_t* cr, double x, double y) { spa::eyePad(cr, x, y - 6, 0.8, 1); });
    thumb(out, "Spa_Twizzer_Thumb.png", 170, 80, [](cairo_t* cr, double x, double y) {
        spa::tweezers(cr, x - 66, y - 16, x + 62, y + 18, 14, false);
    });
    thumb(out, "Pimpl_Thumb.png", 170, 70, [](cairo_t* cr, double x, double y) {
        spa::pimpleTool(cr, x - 68, y + 4, x + 66, y - 6, 16);
    });
    // Page 6: cucumber slices on their plate and the steamer.
    thumb(out, "Spa_Plate.png", 220, 100, [](cairo_t* cr, double x, double y) { spa::plate(cr, x, y, 190, 64, hex(0x8fd08a)); });
    thumb(out, "Spa_Panel_cucumber1.png", 90, 90, [](cairo_t* cr, double x, double y) { spa::cucumberSlice(cr, x, y, 36); });
    thumb(out, "Spa_Panel_cucumber2.png", 90, 90, [](cairo_t* cr, double x, double y) { spa::cucumberSlice(cr, x, y, 36); });
    thumb(out, "Spa_SteamerThumb.png", 120, 140, [](cairo_t* cr, double x, double y) { spa::steamer(cr, x, y - 56, y + 56, 0.85); });
}

}  // namespace art
