// The exit pop-up: a panel asking whether to leave, and its three buttons.
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/style.h"

namespace art {

using namespace kit;

namespace {
// Paints back to front on one canvas, so each later layer covers the earlier ones; `out` is only
// handed to the text and ribbon helpers, and saving is left to popup().
Picture exitPanel(const AssetWriter& out) {
    const int w = 640, h = 430;
    // The canvas is 680 by 470 and the panel spans 20 to 660 across and 40 to 450 down, leaving a
    // 20-pixel margin at the sides and bottom.
    Picture pic(w + 40, h + 40);
    cairo_t* cr = pic.cr();
    const double x = 20, y = 40, pw = w, ph = h - 20;
    glossy(cr, roundedRectShape(x, y, pw, ph, 46), vertical(hex(0xff7ab8), hex(0xd42a7a)), {7, palette::outline, 0, 8, 12, 0.4, 0.4});
    fillOutline(cr, roundedRectShape(x + 18, y + 18, pw - 36, ph - 36, 32), vertical(hex(0xfffaf0), hex(0xffe6ef)), 4);
    // Ornaments in the corners and a lotus under the question.
    paisley(cr, x + 62, y + 70, 56, 140, hex(0xffd2e4), palette::magenta, 2.5);
    // Mirrors the paisley above: the same 62 inset from the other edge, with the angle negated.
    paisley(cr, x + pw - 62, y + 70, 56, -140, hex(0xffd2e4), palette::magenta, 2.5);
    lotus(cr, x + pw / 2, y + 215, 70, hex(0xffc2dc), hex(0xf07aac), 3);
    TextStyle q = displayText(out, 46);
    q.fill = vertical(hex(0xd42a7a), hex(0x9a1050));
    q.outline = 4;
    q.outlineColor = palette::white;
    q.shadowDy = 0;
    drawText(cr, q, "Leave this stage?", x + pw / 2, y + 128);
    Picture band = ribbon(out, 300, 84, hex(0xffa51f), "Exit");
    // Centred by the band's actual width, not the 300 requested; starting at 0, it begins 40
    // pixels above the panel's top edge.
    cairo_set_source_surface(cr, band.surface(), x + (pw - band.width()) / 2.0, 0);
    cairo_paint(cr);
    return pic.trimmed(3);
}
}  // namespace

void popup(AssetWriter& out) {
    exitPanel(out).save(out, "exit-popup_exitpopup.png");
    pillButton(out, 170, 86, hex(0x3cc04a), "Yes").save(out, "yesFennick_Olvo.png");
    pillButton(out, 170, 86, hex(0xf0404a), "No").save(out, "noFennick_Olvo.png");
    pillButton(out, 170, 86, hex(0xff9a1f), "More").save(out, "moregamesFennick_Olvo.png");
}

}  // namespace art
