// The game's icon for the desktop (the window, the menu entry of an installed game): the bride's
// head and shoulders, cut from the one model, on a rounded tile of the bridal palette. It is drawn
// on a 256 unit square and scaled to each size, so every size is the same picture.
#include "tools/icons/desktop_icon.h"

#include <string>

#include "tools/bride_model.h"
#include "tools/kit/gloss.h"
#include "tools/kit/picture.h"
#include "tools/kit/shapes.h"

namespace art {

using namespace kit;

namespace {
constexpr int kDesign = 256;
constexpr double kMargin = 10, kCorner = 48;
// Head and shoulders fill the tile: model y from the chest (120) to the top of the hair (905).
constexpr double kScale = (kDesign - 2 * kMargin) / 760.0;
constexpr double kTopY = 905;
// The sizes of the hicolor icon theme that desktops and software centres look for.
constexpr int kThemeSizes[] = {48, 64, 128, 256, 512};
// The sizes a web app manifest names for a home screen and a splash screen.
constexpr int kWebSizes[] = {192, 512};

Picture icon(int size) {
    Picture pic(size, size);
    cairo_t* cr = pic.cr();
    const double k = static_cast<double>(size) / kDesign;
    cairo_scale(cr, k, k);
    const Shape tile = roundedRectShape(kMargin, kMargin, kDesign - 2 * kMargin, kDesign - 2 * kMargin, kCorner);
    // The shadow's offset and softness are in pixels: scaled by hand.
    glossy(cr, tile, radial(lighter(palette::pink, 0.35), palette::magenta),
           {6, palette::outline, 0, 3 * k, 5 * k, 0.3, 0});
    cairo_save(cr);
    tile(cr);
    cairo_clip(cr);
    // Frame: model x centred, the top of the hair a little below the tile's top edge.
    const bride::Frame frame{kScale, kDesign / 2.0 - bride::joints::kCentreX * kScale, 0};
    const bride::Placement place{kDesign / 2.0, kTopY * kScale - kDesign / 2.0 + kMargin + 4, kDesign, kDesign};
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

void desktopIcon(AssetWriter& out) { icon(kDesign).save(out, "icon.png"); }

void webIcons(AssetWriter& out) {
    for (const int size : kWebSizes) {
        const std::string side = std::to_string(size);
        icon(size).save(out, "icon-" + side + ".png");
    }
    // A maskable icon is cut to any shape inside its centre circle of 0.8 its side: the tile's
    // background fills the whole square and the icon sits inside that circle.
    const int size = kWebSizes[std::size(kWebSizes) - 1];
    Picture pic(size, size);
    cairo_t* cr = pic.cr();
    cairo_rectangle(cr, 0, 0, size, size);
    setFillSource(cr, radial(lighter(palette::pink, 0.35), palette::magenta));
    cairo_fill(cr);
    const Picture inner = icon(size * 4 / 5);
    cairo_set_source_surface(cr, inner.surface(), size / 10.0, size / 10.0);
    cairo_paint(cr);
    pic.save(out, "icon-maskable-" + std::to_string(size) + ".png");
}

void hicolorIcons(AssetWriter& out) {
    for (const int size : kThemeSizes) {
        const std::string side = std::to_string(size);
        icon(size).save(out, side + "x" + side + "/apps/indian-bride.png");
    }
}

}  // namespace art
