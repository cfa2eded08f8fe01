// The game's icon for the desktop (the window, the menu entry of an installed game): the bride's
// head and shoulders, cut from the one model, on a rounded tile of the bridal palette.
#include "tools/bride_model.h"
#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"

namespace art {

using namespace kit;

namespace {
constexpr int kSize = 256;
constexpr double kMargin = 10, kCorner = 48;
// Head and shoulders fill the tile: model y from the chest (120) to the top of the hair (905).
constexpr double kScale = (kSize - 2 * kMargin) / 760.0;
constexpr double kTopY = 905;

Picture icon() {
    Picture pic(kSize, kSize);
    cairo_t* cr = pic.cr();
    const Shape tile = roundedRectShape(kMargin, kMargin, kSize - 2 * kMargin, kSize - 2 * kMargin, kCorner);
    glossy(cr, tile, radial(lighter(palette::pink, 0.35), palette::magenta), {6, palette::outline, 0, 3, 5, 0.3, 0});
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    // Frame: model x centred, the top of the hair a little below the tile's top edge.
    const bride::Frame frame{kScale, kSize / 2.0 - bride::joints::kCentreX * kScale, 0};
    const bride::Placement place{kSize / 2.0, kTopY * kScale - kSize / 2.0 + kMargin + 4, kSize, kSize};
    bride::drawBride(cr, bride::Pen{frame, place});
    cairo_restore(cr);
    cairo_save(cr);
    tile(cr);
    cairo_set_line_width(cr, 6);
    setFillSource(cr, flat(palette::gold));
    cairo_stroke(cr);
    cairo_restore(cr);
    return pic;
}
}  // namespace

void desktopIcon(AssetWriter& out) { icon().save(out, "icon.png"); }

}  // namespace art
