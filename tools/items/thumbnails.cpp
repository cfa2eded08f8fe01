// Thumbnail cards: a rounded card with a gold rim, the item shown large inside it. Face looks are
// shown on a close-up of the bride model, jewellery on its own, colours as the product a child
// knows (a pan of powder, a lipstick).
#include "stages/makeup/makeup_layout.h"
#include "tools/items/item_table.h"
#include "tools/items/look_drawing.h"
#include "tools/items/products.h"
#include "tools/kit/gloss.h"
#include "tools/kit/shapes.h"

#include <algorithm>

namespace items {

namespace {
namespace ml = makeupLayout;
namespace pal = kit::palette;
using bride::Part;

// Card corner radius in picture pixels; innerShape takes 5 off it because its edge runs 5 pixels
// further in, which keeps the gold rim equally wide round the corners.
constexpr double kRadius = 16;

// The margins are 3 at the sides, 2 on top and 6 at the bottom. The extra room below holds the
// shadow, which cardBack drops by 3 pixels and blurs by 3.
kit::Shape cardShape(int w, int h) { return kit::roundedRectShape(3, 2, w - 6, h - 8, kRadius); }
// Lies 5 pixels inside cardShape on every side: 8 against 3 at the left, 7 against 2 at the top.
// Change both shapes together or the rim turns uneven.
kit::Shape innerShape(int w, int h) { return kit::roundedRectShape(8, 7, w - 16, h - 18, kRadius - 5); }

void cardBack(cairo_t* cr, int w, int h) {
    kit::glossy(cr, cardShape(w, h), kit::vertical(kit::lighter(pal::gold, 0.35), pal::goldDark),
                {3, pal::outline, 0, 3, 3, 0.35, 0});
    kit::fillOutline(cr, innerShape(w, h), kit::radial(kit::hex(0xfffaf2), kit::hex(0xffd8e6)), 0);
}

void cardFront(cairo_t* cr, int w, int h) {
    // A sheen across the top of the card, over the item as over glass.
    kit::highlight(cr, innerShape(w, h), 0.35);
    // The rim line is stroked after the item and outside the content clip, so the item cannot
    // cover it and its full 1.5 width shows.
    cairo_save(cr);
    cairo_new_path(cr);
    innerShape(w, h)(cr);
    cairo_set_source_rgba(cr, pal::goldDark.r, pal::goldDark.g, pal::goldDark.b, 0.8);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// A pen that shows the model around (mx, my) at `scale`, centred in a w x h picture.
bride::Pen zoom(double mx, double my, double scale, int w, int h) {
    // The placement is in scaled units, so the model point is multiplied by the same scale as the
    // frame.
    return {bride::Frame{scale, 0, 0}, bride::Placement{mx * scale, my * scale, w, h}};
}

// The bride's own eye with one look changed.
void eyeCloseUp(cairo_t* cr, const bride::Pen& pen, int category, int item) {
    auto pick = [&](int c) { return c == category ? item : ml::noneItem(c); };
    bride::drawPart(cr, pen, Part::BareBody);
    drawEyes(cr, pen, kLensLooks[pick(ml::kEyeLens)]);
    drawBrows(cr, pen, kBrowLooks[pick(ml::kEyebrow)]);
    drawLiner(cr, pen, kLinerLooks[pick(ml::kEyeliner)]);
    drawLashes(cr, pen, kLashLooks[pick(ml::kEyelash)]);
}

void content(cairo_t* cr, int category, int item, int w, int h) {
    const double cx = w / 2.0, cy = h / 2.0 - 3;
    switch (category) {
        case ml::kHair: {
            const bride::Pen pen = zoom(385, 606, 0.108, w, h - 6);
            drawOnBride(cr, pen, category, item, Piece::Back);
            drawBareHead(cr, pen);
            drawOnBride(cr, pen, category, item, Piece::Front);
            break;
        }
        case ml::kEyeLens: eyeCloseUp(cr, zoom(487, 632, 0.92, w, h - 6), category, item); break;
        case ml::kEyelash: eyeCloseUp(cr, zoom(492, 646, 0.82, w, h - 6), category, item); break;
        case ml::kEyeliner: eyeCloseUp(cr, zoom(494, 636, 0.82, w, h - 6), category, item); break;
        case ml::kEyebrow: eyeCloseUp(cr, zoom(474, 668, 0.68, w, h - 6), category, item); break;
        case ml::kEyeshadow:
            drawPan(cr, cx, cy, std::min(w, h) * 0.36, kShadowLooks[item].colour, kShadowLooks[item].shimmer, false);
            break;
        case ml::kBlush:
            drawPan(cr, cx, cy, std::min(w, h) * 0.37, kBlushLooks[item].colour, pal::white, true);
            break;
        case ml::kLipstick:
            drawLipstick(cr, cx, h - 14.0, h - 28.0, kLipLooks[item].colour);
            break;
        case ml::kNoseRing: {
            const NoseRingLook& look = kNoseRingLooks[item];
            const bride::Pen pen = look.stud ? zoom(404, 551, 2.6, w, h - 6)
                                             : zoom(414 + look.radius * 0.45, 550 - look.radius * 0.85,
                                                    std::min(1.25, 26 / look.radius), w, h - 6);
            drawOnBride(cr, pen, category, item);
            break;
        }
        case ml::kTikka: drawOnBride(cr, zoom(385, 768, 0.95, w, h - 6), category, item); break;
        case ml::kEarring: drawOnBride(cr, zoom(542, 538, 0.8, w, h - 6), category, item); break;
        case ml::kNecklace: {
            const bool choker = kNecklaceLooks[item].shape == NecklaceLook::Shape::Choker;
            drawOnBride(cr, choker ? zoom(385, 300, 0.5, w, h - 6) : zoom(385, 304, 0.4, w, h - 6), category, item);
            break;
        }
        case ml::kBindi: {
            const bride::Pen pen = zoom(386.5, 698, 1.7, w, h - 6);
            bride::drawPart(cr, pen, Part::BareBody);
            drawOnBride(cr, pen, category, item);
            break;
        }
        default: break;
    }
}

}  // namespace

kit::Picture thumbnail(int category, int item, int w, int h) {
    // The none item shows a plain card, except where it is a look of its own (hair's default style,
    // lipstick's own shade).
    if (item == ml::noneItem(category) && category != ml::kLipstick && category != ml::kHair) return noneThumbnail(w, h);
    kit::Picture pic(w, h);
    cairo_t* cr = pic.cr();
    cardBack(cr, w, h);
    cairo_save(cr);
    cairo_new_path(cr);
    innerShape(w, h)(cr);
    cairo_clip(cr);
    content(cr, category, item, w, h);
    cairo_restore(cr);
    cardFront(cr, w, h);
    return pic;
}

kit::Picture noneThumbnail(int w, int h) {
    kit::Picture pic(w, h);
    cairo_t* cr = pic.cr();
    cardBack(cr, w, h);
    const double cx = w / 2.0, cy = h / 2.0 - 3, r = std::min(w, h) * 0.27;
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The whole sign is drawn dark at width 11, then red at width 7, leaving a dark edge of 2 on
    // each side. Finishing one colour before the next keeps dark seams out of the places where
    // slash and ring meet.
    for (int pass = 0; pass < 2; ++pass) {
        const kit::Rgba c = pass ? kit::hex(0xe83a4a) : pal::outline;
        const double width = pass ? 7 : 11;
        cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
        cairo_set_line_width(cr, width);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 6.2832);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // 0.7 of r both across and down is about 0.99 r from the centre, so the slash ends on the
        // ring.
        cairo_move_to(cr, cx - r * 0.7, cy - r * 0.7);
        cairo_line_to(cr, cx + r * 0.7, cy + r * 0.7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cardFront(cr, w, h);
    return pic;
}

}  // namespace items
