// Pictures every stage shares: the pointing hand, the done button and the
// frame that sits under the icon ad.
#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/icons.h"
#include "tools/pictures/style.h"

#include <numbers>

namespace art {

using namespace kit;

namespace {
void finger(cairo_t* cr, double x0, double y0, double x1, double y1, double w) {
    outlinedLine(cr, x0, y0, x1, y1, w, w + 10, {1, 0.97, 0.93, 1});
}

// A white-gloved cartoon hand whose index fingertip is the picture's top-left
// corner, so a hand placed at (x + w/2, y - h/2) touches (x, y).
Picture pointingHand() {
    Picture pic(170, 190);
    cairo_t* cr = pic.cr();
    cairo_translate(cr, 85, 95);
    cairo_rotate(cr, -std::numbers::pi / 5);
    cairo_translate(cr, -60, -80);
    dropShadow(cr, roundedRectShape(22, 70, 86, 80, 30), 0, 6, 8, palette::shadow);
    // Folded fingers behind the palm, the thumb across, the index finger up.
    for (int i = 0; i < 3; ++i) finger(cr, 58 + i * 18, 86, 58 + i * 18, 76, 20);
    fillOutline(cr, roundedRectShape(22, 72, 86, 80, 30), radial(hex(0xffffff), hex(0xf0e2d6)), 5);
    finger(cr, 36, 86, 36, 18, 24);
    finger(cr, 28, 118, 58, 104, 20);
    highlight(cr, roundedRectShape(22, 72, 86, 80, 30), 0.5);
    glossy(cr, roundedRectShape(26, 146, 80, 30, 10), vertical(hex(0xff5a8a), hex(0xc81a50)), {5, palette::outline, 0, 0, 0, 0, 0.5});
    return pic.trimmed(2);
}

Picture adFrame() {
    Picture pic(150, 150);
    cairo_t* cr = pic.cr();
    glossy(cr, roundedRectShape(14, 14, 116, 116, 28), vertical(hex(0xffe27a), hex(0xe89a10)), {6, palette::outline, 0, 6, 8, 0.35, 0.5});
    fillOutline(cr, roundedRectShape(26, 26, 92, 92, 20), vertical(hex(0xfff8e8), hex(0xffe8c0)), 3);
    for (int i = 0; i < 4; ++i) {
        const double x = (i % 2) ? 118 : 26, y = (i / 2) ? 118 : 26;
        glossy(cr, [=](cairo_t* c) { softStar(c, x, y, 16, 5, 0.5); }, radial(hex(0xffffff), hex(0xffc0e0)), {3, palette::outline, 0, 2, 3, 0.3, 0});
    }
    return pic.trimmed(3);
}
}  // namespace

void hints(AssetWriter& out) {
    pointingHand().save(out, "Inidication_hand.png");
    roundButton(100, hex(0x3cc04a), [](cairo_t* c, double x, double y, double s) { arrowIcon(c, x, y, s, true); })
        .save(out, "Move_Next_view.png");
    adFrame().save(out, "ad-icon_olvo.png");
}

}  // namespace art
