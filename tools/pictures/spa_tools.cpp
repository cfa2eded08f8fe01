// The spa tools as they are held over the face. The stage places each sprite
// at the finger with a fixed anchor and works at a fixed offset from it, so
// each picture has a fixed size and puts its working end where that offset
// lands: brush bristles and the steamer nozzle above the finger, the tweezer
// tips and the extractor loop to the upper left and left.
#include "tools/kit/picture.h"
#include "tools/pictures/spa_groups.h"
#include "tools/pictures/spa_objects.h"

#include <string>

namespace art {

using kit::Picture;

namespace {

// A picture whose anchor (ax, ay as shares of width and height, from the
// bottom left) lands at the finger, with `draw` given the anchor's pixel.
template <class Draw>
Picture anchored(int w, int h, double ax, double ay, Draw draw) {
    Picture pic(w, h);
    draw(pic.cr(), ax * w, (1 - ay) * h);
    return pic;
}

// Brushes: anchor (0.5, 0.3); the paste is laid 100 units above the finger.
constexpr int kBrushW = 64, kBrushH = 170;
constexpr double kBrushReach = 100;
// Tweezers: anchor (0.8, 0.3); the tips work 160 left of and 38 above the finger.
constexpr int kTweezersW = 210, kTweezersH = 84;
constexpr double kTipDx = -160, kTipDy = 38;
// Pimple tool: anchor (0.8, 0.3); it works w/2 + 55 left of the finger, level with it.
constexpr int kExtractorW = 184, kExtractorH = 60;
// Steamer: anchor (0.5, 0.3); the steam comes out 80 above the finger.
constexpr int kSteamerW = 120, kSteamerH = 140;
constexpr double kSteamReach = 80;
// Eye pads: anchor (0.5, 0.3), which is where the pad comes to rest under the eye.
constexpr int kPadW = 104, kPadH = 96;

}  // namespace

void spaTools(kit::AssetWriter& out) {
    {
        Picture pic(140, 100);
        spa::soapBar(pic.cr(), 70, 50, 1.1);
        pic.save(out, "SoapUse.png");
    }
    {
        // Centred 100 above the finger, where the water lands; the handle runs down to the finger.
        Picture pic(150, 250);
        spa::shower(pic.cr(), 75, 125, 1.0, 120);
        pic.save(out, "ShowerUse.png");
    }
    {
        Picture pic(200, 150);
        spa::towelBunched(pic.cr(), 100, 72, 1.0);
        pic.save(out, "Spa_Towel_Use.png");
    }
    for (int k = 1; k <= 3; ++k)
        anchored(kBrushW, kBrushH, 0.5, 0.3, [k](cairo_t* cr, double fx, double fy) {
            spa::maskBrush(cr, fx, fy - kBrushReach - 12, fy + 44, 42, k);
        }).save(out, "Spa_UseBrush" + std::to_string(k) + ".png");
    for (bool open : {true, false})
        anchored(kTweezersW, kTweezersH, 0.8, 0.3, [open](cairo_t* cr, double fx, double fy) {
            spa::tweezers(cr, fx + kTipDx, fy - kTipDy, fx + 30, fy + 14, 16, open);
        }).save(out, open ? "Spa_Twizzer_use1.png" : "Spa_Twizzer_use2.png");
    anchored(kExtractorW, kExtractorH, 0.8, 0.3, [](cairo_t* cr, double fx, double fy) {
        spa::pimpleTool(cr, fx - kExtractorW / 2.0 - 55 + 7, fy, fx + 28, fy - 26, 18);
    }).save(out, "Pimple_Use.png");
    anchored(kSteamerW, kSteamerH, 0.5, 0.3, [](cairo_t* cr, double fx, double fy) {
        spa::steamer(cr, fx, fy - kSteamReach - 6, fy + 36, 1.0);
    }).save(out, "Spa_SteamerUse.png");
    anchored(kPadW, kPadH, 0.5, 0.3, [](cairo_t* cr, double fx, double fy) { spa::eyePad(cr, fx, fy - 6, 1.0, -1); })
        .save(out, "Spa_Left_eyeUse.png");
    anchored(kPadW, kPadH, 0.5, 0.3, [](cairo_t* cr, double fx, double fy) { spa::eyePad(cr, fx, fy - 6, 1.0, 1); })
        .save(out, "Spa_Right_eyeUse.png");
    {
        // Wide enough to cover an open eye.
        Picture pic(116, 116);
        spa::cucumberSlice(pic.cr(), 58, 56, 54);
        pic.save(out, "Spa_use_cucumber.png");
    }
}

}  // namespace art
