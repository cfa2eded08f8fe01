// The game's logo (large on the first loading screen, smaller on the title
// screen) and the frames of the "Loading" caption animation.
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/style.h"

#include <string>

namespace art {

using namespace kit;

namespace {
Picture logo(const AssetWriter& out, int w, int h) {
    Picture pic(w, h);
    cairo_t* cr = pic.cr();
    // Lettering, paisleys and ribbon are sized for a width of 620 and scaled by this, while
    // positions are fractions of w and h. At width 440 the 118 letters become about 84 and the
    // ribbon request 255 by 55.
    const double s = w / 620.0;
    mandala(cr, w / 2.0, h * 0.42, h * 0.46, hex(0xffe08a), palette::goldDark, 0.9);
    paisley(cr, w * 0.1, h * 0.4, 90 * s, -30, hex(0xffb8d4), palette::magenta, 3 * s);
    paisley(cr, w * 0.9, h * 0.4, 90 * s, 30, hex(0xffb8d4), palette::magenta, 3 * s);
    TextStyle big = displayText(out, 118 * s);
    big.fill = vertical(hex(0xff8ac4), hex(0xc8106a));
    // Replaces the proportional outline, which would be 14.16 at full scale, with a thinner one.
    big.outline = 9 * s;
    big.highlight = 0.35;
    drawText(cr, big, "Indian", w / 2.0, h * 0.24);
    big.fill = vertical(hex(0xffe27a), hex(0xf08a10));
    drawText(cr, big, "Bride", w / 2.0, h * 0.55);
    Picture band = ribbon(out, static_cast<int>(360 * s), static_cast<int>(78 * s), hex(0x1fae8a), "Makeover");
    // The ribbon comes back trimmed, so it is centred by its measured size, not by the size asked
    // for.
    cairo_set_source_surface(cr, band.surface(), (w - band.width()) / 2.0, h - band.height() - 4);
    cairo_paint(cr);
    return pic.trimmed(4);
}

Picture loadingFrame(const AssetWriter& out, int lit) {
    Picture pic(340, 96);
    cairo_t* cr = pic.cr();
    TextStyle t = displayText(out, 50);
    t.fill = vertical(hex(0xffffff), hex(0xffd6ea));
    drawText(cr, t, "Loading", 130, 48);
    for (int i = 0; i < 4; ++i) {
        // With lit at 2, the dots at x 262 and 282 are large and bright, and those at 302 and 322
        // small and pale.
        const bool on = i < lit;
        const double r = on ? 11 : 8;
        glossy(cr, circleShape(262 + i * 20, 62, r), on ? radial(hex(0xfff2a0), palette::marigold) : radial(hex(0xffffff, 0.7), hex(0xf0c8dc, 0.7)),
               {3, palette::outline, 0, 2, 3, 0.3, 0.5});
    }
    // Left untrimmed so that all frames stay 340 by 96 and the caption does not shift between
    // them.
    return pic;
}
}  // namespace

void titles(AssetWriter& out) {
    logo(out, 620, 360).save(out, "load_tittle.png");
    logo(out, 440, 256).save(out, "title.png");
    for (int n = 1; n <= 4; ++n) loadingFrame(out, n).save(out, "Loading_" + std::to_string(n) + ".png");
}

}  // namespace art
