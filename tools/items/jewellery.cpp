// Gold jewellery set with red, green and pearl stones, drawn on the bride model: nose rings, tikkas,
// earrings (both ears), necklaces and bindis.
#include "tools/items/look_drawing.h"
#include "tools/items/pen_paint.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"

#include <array>
#include <cmath>
#include <numbers>

namespace items {

namespace {
namespace pal = kit::palette;
using bride::Pen;
constexpr double kPi = std::numbers::pi;
const Rgba kPearl = kit::hex(0xfff4e8);

// Where the ring goes through the nostril on the bride's left side (viewer's right), and where a
// stud sits on the wing of that nostril.
constexpr double kNostrilX = 412, kNostrilY = 552;
constexpr double kNostrilWingX = 404, kNostrilWingY = 551;
// Where a nose chain is pinned into the hair, behind the right ear.
constexpr double kChainHookX = 583, kChainHookY = 612;
// Ear lobes (viewer's left, right), where earrings hang from.
constexpr double kLobeY = 572;
// Both lobes are 157 from x = 385, the centre line that the tikka and the necklaces also use.
constexpr double kLobeX[2] = {228, 542};
// The tikka's pendant, on the forehead under the parting.
constexpr double kTikkaX = 385, kTikkaY = 768, kTikkaTop = 886;
// The necklace's chain meets the neck here. Every necklace lies on the collarbones and the top of
// the bodice, its pendant about 65 below the layer's top, so the whole of it shows above the
// makeup stage's tool panel while it is chosen.
constexpr double kNeckTop = 346;

// Strokes the same circle twice, dark and then light. The dark stroke is 2.5 wider, so 1.25 of it
// shows on each side as an edge: a width of 3.6 gets a dark stroke of 6.1 beneath.
void goldRing(cairo_t* cr, const Pen& p, double x, double y, double r, double width) {
    stroked(cr, p, pal::goldDark, width + 2.5, [&](cairo_t* c) { cairo_new_sub_path(c); p.ellipse(c, x, y, r, r); });
    stroked(cr, p, kit::lighter(pal::gold, 0.25), width, [&](cairo_t* c) { cairo_new_sub_path(c); p.ellipse(c, x, y, r, r); });
}

// A small gold flower with a stone in the middle: studs, settings, centres.
void rosette(cairo_t* cr, const Pen& p, double x, double y, double r, Rgba stone) {
    // Six petals stand 60 degrees apart at 0.75 r. Neighbouring centres are also 0.75 r apart,
    // less than a petal's width of 0.84 r, so the petals overlap into a closed ring. The stone
    // comes last to cover the gap in the middle.
    for (int i = 0; i < 6; ++i) {
        const double a = i * kPi / 3;
        bead(cr, p, x + std::cos(a) * r * 0.75, y + std::sin(a) * r * 0.75, r * 0.42, pal::gold);
    }
    gem(cr, p, x, y, r * 0.55, stone);
}

}  // namespace

void drawNoseRing(cairo_t* cr, const Pen& p, const NoseRingLook& look) {
    if (look.stud) {
        rosette(cr, p, kNostrilWingX, kNostrilWingY, 6.5, look.stone);
        return;
    }
    const double r = look.radius;
    // The offsets put the nostril about 0.96 r from the centre, so the hoop passes through it at
    // any radius and hangs below, since model y grows upwards. With r = 20 the centre is (421,
    // 535). The nose ring's zoom in thumbnails.cpp repeats the 0.45 and 0.85 factors, so change
    // both together.
    const double cx = kNostrilX + r * 0.45, cy = kNostrilY - r * 0.85;
    if (look.chain) {
        // The chain sweeps under the cheek, passes behind the ear and is pinned into the hair behind
        // it: the ear is cleared out of it, so it lies behind the ear on every layer beneath.
        cairo_push_group(cr);
        // A cubic from the hoop's right edge to the hook. Its start is about one radius from the
        // hoop's centre, so the chain stays attached when the radius changes.
        const double pts[8] = {cx + r * 0.95, cy + r * 0.3, cx + r + 50, cy - 14, kChainHookX - 60, kChainHookY - 40,
                               kChainHookX, kChainHookY};
        beadChain(cr, p, pts, 2.6, 6.5, kPearl);
        rosette(cr, p, kChainHookX, kChainHookY, 6, look.stone);
        // DEST_OUT erases what is already drawn wherever the new fill is opaque; the black itself
        // does not show. Because this happens inside the group, it cuts the ears out of the chain
        // and its rosette and leaves the bride beneath untouched.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_new_path(cr);
        bride::addAreaPath(cr, p, bride::Area::Ears);
        cairo_fill(cr);
        // Popping the group also restores the state saved by the push, so DEST_OUT is gone and the
        // paint uses the caller's operator.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    goldRing(cr, p, cx, cy, r, 3.6);
    // Stones set along the lower part of the hoop, and a hanging drop.
    for (int i = 0; i < look.stones; ++i) {
        // Spreads the stones from 225 to 315 degrees, with 270 at the bottom of the hoop. Three
        // stones land at 225, 270 and 315, the middle one larger. A single stone takes the halfway
        // value, 270, which also avoids dividing by zero.
        const double a = kPi * (1.25 + 0.5 * (look.stones == 1 ? 0.5 : double(i) / (look.stones - 1)));
        gem(cr, p, cx + std::cos(a) * r, cy + std::sin(a) * r, i == look.stones / 2 ? 5.2 : 3.8, look.stone);
    }
    bead(cr, p, cx + r * 0.2, cy - r - 8, 3.6, kPearl);
}

void drawTikka(cairo_t* cr, const Pen& p, const TikkaLook& look) {
    const double s = look.size, x = kTikkaX, y = kTikkaY;
    // The chain runs up the parting.
    const double chain[8] = {x, y + 20 * s, x, y + 60, x, kTikkaTop - 40, x, kTikkaTop};
    beadChain(cr, p, chain, 2.8, 6.5, pal::gold);
    bead(cr, p, x, kTikkaTop - 2, 5, look.stone);
    using S = TikkaLook::Shape;
    switch (look.shape) {
        case S::Round:
            filled(cr, p, goldFill(), [&](cairo_t* c) { p.ellipse(c, x, y, 17 * s, 17 * s); }, 3);
            for (int i = 0; i < 10; ++i) {
                const double a = i * kPi / 5;
                bead(cr, p, x + std::cos(a) * 17 * s, y + std::sin(a) * 17 * s, 2.6 * s, kPearl);
            }
            gem(cr, p, x, y, 9 * s, look.stone);
            break;
        case S::Drop:
            bead(cr, p, x, y + 14 * s, 5 * s, pal::gold);
            dropGem(cr, p, x, y + 10 * s, 13 * s, 34 * s, look.stone);
            break;
        case S::Crescent:
            filled(cr, p, goldFill(), [&](cairo_t* c) {
                cairo_new_sub_path(c);
                p.move(c, x - 22 * s, y + 10 * s);
                // Both curves sag between horns that point up. At size 1 the outer edge dips to y
                // - 14 and the inner one to y - 2, which leaves a hollow for the stone.
                p.curve(c, x - 20 * s, y - 22 * s, x + 20 * s, y - 22 * s, x + 22 * s, y + 10 * s);
                p.curve(c, x + 12 * s, y - 6 * s, x - 12 * s, y - 6 * s, x - 22 * s, y + 10 * s);
                cairo_close_path(c);
            }, 3);
            gem(cr, p, x, y + 6 * s, 7 * s, look.stone);
            // The beads follow the lower rim: the middle one is at y - 13 s, and each step
            // outwards rises by 3 s.
            for (int i = -2; i <= 2; ++i) bead(cr, p, x + i * 8 * s, y - 13 * s + std::abs(i) * 3 * s, 2.4 * s, look.stone);
            break;
        case S::Flower:
            // Petal centres lie 11 s out and the petals are 7 s in radius, so neighbours overlap;
            // the stone drawn afterwards covers the middle.
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                filled(cr, p, goldFill(), [&](cairo_t* c) { p.ellipse(c, x + std::cos(a) * 11 * s, y + std::sin(a) * 11 * s, 7 * s, 7 * s); }, 2.5);
            }
            gem(cr, p, x, y, 9 * s, look.stone);
            break;
        case S::Lotus:
            cairo_save(cr);
            // kit::lotus works in picture pixels, so the position, size and line width are
            // converted through the pen here.
            kit::lotus(cr, p.px(x), p.py(y - 12 * s), p.len(44 * s), kit::lighter(look.stone, 0.35), look.stone, p.len(2.5));
            cairo_restore(cr);
            gem(cr, p, x, y - 4 * s, 5 * s, pal::gold);
            break;
    }
    if (look.pearls)
        for (int i = -2; i <= 2; ++i) {
            // Five threads, the middle one longest. At size 1 its pearl hangs at y - 28 and the
            // outer two at y - 24.
            const double px = x + i * 7 * s, top = y - 18 * s;
            stroked(cr, p, pal::goldDark, 1.4, [&](cairo_t* c) { p.move(c, px, top); p.line(c, px, top - 8 * s + std::abs(i) * 2); });
            bead(cr, p, px, top - 10 * s + std::abs(i) * 2, 3 * s, kPearl);
        }
}

void drawEarrings(cairo_t* cr, const Pen& p, const EarringLook& look) {
    using S = EarringLook::Shape;
    const double L = look.length;
    // The same code serves both ears without mirroring because each shape is symmetric about the
    // lobe's x.
    for (double x : kLobeX) {
        const double y = kLobeY;
        rosette(cr, p, x, y, 7, look.stone);
        switch (look.shape) {
            case S::Jhumka: {
                // Lengths are subtracted because earrings hang towards smaller y. At length 1 the
                // bell runs from 558 down to 510, with its stones just above the rim and the
                // pearls just below it.
                const double top = y - 14, bottom = top - 48 * L;
                filled(cr, p, goldFill(), [&](cairo_t* c) {
                    cairo_new_sub_path(c);
                    p.move(c, x, top);
                    p.curve(c, x + 26 * L, top - 8, x + 30 * L, bottom + 8, x + 28 * L, bottom);
                    p.line(c, x - 28 * L, bottom);
                    p.curve(c, x - 30 * L, bottom + 8, x - 26 * L, top - 8, x, top);
                    cairo_close_path(c);
                }, 3);
                for (int i = -2; i <= 2; ++i) gem(cr, p, x + i * 10 * L, bottom + 10, 3.4, look.stone);
                if (look.pearls)
                    for (int i = -3; i <= 3; ++i) bead(cr, p, x + i * 8.5 * L, bottom - 6, 3.6, kPearl);
                break;
            }
            case S::Chandbali: {
                const double top = y - 12, r = 30 * L;
                filled(cr, p, goldFill(), [&](cairo_t* c) {
                    cairo_new_sub_path(c);
                    p.move(c, x - r, top - 6);
                    // A crescent with its horns at the top. At length 1 its lower edge reaches
                    // about 520 and its inner edge about 538, so the stone at 528.5 sits in the
                    // middle of the band.
                    p.curve(c, x - r, top - r * 1.7, x + r, top - r * 1.7, x + r, top - 6);
                    p.curve(c, x + r * 0.5, top - r * 0.9, x - r * 0.5, top - r * 0.9, x - r, top - 6);
                    cairo_close_path(c);
                }, 3);
                gem(cr, p, x, top - r * 1.05, 6, look.stone);
                for (int i = -3; i <= 3; ++i) {
                    // Seven beads in steps of 21.6 degrees around 270, the bottom. The larger
                    // vertical factor, 1.45 against 1.05, keeps them outside the deep lower edge.
                    // The pearls flag changes only their colour.
                    const double a = kPi * (1.5 + i * 0.12);
                    bead(cr, p, x + std::cos(a) * r * 1.05, top - 4 + std::sin(a) * r * 1.45, 3, look.pearls ? kPearl : look.stone);
                }
                break;
            }
            case S::Hoop:
                // The centre drops by the same 24 L as the radius, so the top of the hoop stays 6
                // below the lobe at any length and the stone sits at its lowest point.
                goldRing(cr, p, x, y - 6 - 24 * L, 24 * L, 4);
                gem(cr, p, x, y - 6 - 48 * L, 5, look.stone);
                if (look.pearls) {
                    // An offset of 17 L both ways from the centre is about 24 L along the
                    // diagonal, which puts the pearls on the ring.
                    bead(cr, p, x - 17 * L, y - 6 - 41 * L, 3.2, kPearl);
                    bead(cr, p, x + 17 * L, y - 6 - 41 * L, 3.2, kPearl);
                }
                break;
            case S::Drop:
                stroked(cr, p, pal::goldDark, 2, [&](cairo_t* c) { p.move(c, x, y - 6); p.line(c, x, y - 22 * L); });
                bead(cr, p, x, y - 22 * L, 4, pal::gold);
                dropGem(cr, p, x, y - 25 * L, 10 * L, 36 * L, look.stone);
                if (look.pearls) bead(cr, p, x, y - 66 * L, 4, kPearl);
                break;
            case S::Chandelier:
                for (int i = -2; i <= 2; ++i) {
                    // The strands shorten outwards: at length 1 they measure 70 in the middle,
                    // then 52, then 34.
                    const double len = (34 + 18 * (2 - std::abs(i))) * L;
                    const double bx = x + i * 10;
                    stroked(cr, p, pal::gold, 2.2, [&](cairo_t* c) { p.move(c, x, y - 8); p.line(c, bx, y - 8 - len); }, 0.8);
                    // For i = -1 the remainder is -1, which still counts as true, so both sides
                    // get pearls at the same places.
                    gem(cr, p, bx, y - 10 - len, 3.6, (i % 2) ? kPearl : look.stone);
                }
                // Drawn after the strands so the cap covers the place where they fan out.
                filled(cr, p, goldFill(), [&](cairo_t* c) { p.ellipse(c, x, y - 18, 14, 8); }, 2.5);
                gem(cr, p, x, y - 18, 4.5, look.stone);
                break;
        }
    }
}

void drawNecklace(cairo_t* cr, const Pen& p, const NecklaceLook& look) {
    using S = NecklaceLook::Shape;
    const double x = 385;
    // Each strand hangs a little lower and wider than the last.
    auto strand = [&](int k, double drop) {
        const double half = 58 + 22 * k, y0 = kNeckTop - 8 - 5 * k;
        return std::array<double, 8>{x - half, y0, x - half + 8, y0 - drop, x + half - 8, y0 - drop, x + half, y0};
    };
    auto strandDrop = [](int k) { return 34.0 + 14 * k; };
    switch (look.shape) {
        case S::Choker: {
            filled(cr, p, goldFill(), [&](cairo_t* c) {
                cairo_new_sub_path(c);
                p.move(c, x - 56, kNeckTop);
                p.curve(c, x - 50, kNeckTop - 40, x + 50, kNeckTop - 40, x + 56, kNeckTop);
                p.line(c, x + 60, kNeckTop - 22);
                p.curve(c, x + 50, kNeckTop - 66, x - 50, kNeckTop - 66, x - 60, kNeckTop - 22);
                cairo_close_path(c);
            }, 3.5);
            for (int i = -3; i <= 3; ++i) {
                // Dividing by 3.0 keeps the fraction, giving t from -1 to 1. The term 1 - t * t is
                // 1 in the middle and 0 at the ends, so the row sags with the band: y is 296 in
                // the centre and 308 at the sides.
                const double t = i / 3.0;
                gem(cr, p, x + t * 48, kNeckTop - 38 - (1 - t * t) * 12, 6, look.stone);
            }
            for (int i = -4; i <= 4; ++i) {
                const double t = i / 4.0;
                dropGem(cr, p, x + t * 54, kNeckTop - 52 - (1 - t * t) * 12, 4, 12, look.stone);
            }
            break;
        }
        case S::Layers:
        case S::Pearls:
        case S::Coins: {
            for (int k = 0; k < look.strands; ++k) {
                const auto s = strand(k, strandDrop(k));
                // beadChain takes a reference to a plain array of eight doubles, to which
                // std::array does not convert.
                const double pts[8] = {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]};
                if (look.shape == S::Pearls) {
                    beadChain(cr, p, pts, 4.6, 9.5, k == 1 ? look.accent : look.stone);
                } else if (look.shape == S::Coins) {
                    beadChain(cr, p, pts, 2.2, 5, pal::goldDark);
                    // Large discs go over the fine dark chain, and their spacing of 17 against a
                    // width of 15 lets it show between them.
                    beadChain(cr, p, pts, 7.5, 17, pal::gold);
                } else {
                    beadChain(cr, p, pts, 3.4, 7, pal::gold);
                    beadChain(cr, p, pts, 4.6, 22, k % 2 ? look.accent : look.stone);
                }
            }
            // A pendant set on the lowest strand.
            const int last = look.strands - 1;
            // Repeats the strand's own start and three quarters of its drop to find its lowest
            // point, so it must change along with strand. Three strands give 281.5. It relies on
            // strands being at least 1.
            const double py = kNeckTop - 8 - 5 * last - strandDrop(last) * 0.75;
            filled(cr, p, goldFill(), [&](cairo_t* c) { p.ellipse(c, x, py - 5, 12, 13); }, 2.5);
            gem(cr, p, x, py - 5, 7, look.shape == S::Coins ? look.accent : look.stone);
            break;
        }
        case S::Pendant: {
            const auto s = strand(0, 46);
            const double pts[8] = {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]};
            beadChain(cr, p, pts, 3.2, 7, pal::gold);
            // The 46 must match the drop passed to strand above. The chain bottoms out at 303.5,
            // and starting the pendant 2 higher makes them overlap.
            const double top = kNeckTop - 8 - 46 * 0.75 + 2, bottom = top - 36;
            filled(cr, p, goldFill(), [&](cairo_t* c) {
                cairo_new_sub_path(c);
                p.move(c, x, top + 6);
                p.curve(c, x + 34, top, x + 34, bottom + 14, x, bottom);
                p.curve(c, x - 34, bottom + 14, x - 34, top, x, top + 6);
                cairo_close_path(c);
            }, 3);
            gem(cr, p, x, (top + bottom) / 2 + 3, 10, look.stone);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                bead(cr, p, x + std::cos(a) * 17, (top + bottom) / 2 + 3 + std::sin(a) * 16, 2.6, look.accent);
            }
            dropGem(cr, p, x, bottom - 1, 4, 9, look.accent);
            break;
        }
    }
}

void drawBindi(cairo_t* cr, const Pen& p, const BindiLook& look) {
    const double x = 386.5, y = 695.7, s = look.size;
    using S = BindiLook::Shape;
    switch (look.shape) {
        case S::Dot:
            gem(cr, p, x, y, 8 * s, look.colour);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4;
                bead(cr, p, x + std::cos(a) * 11.5 * s, y + std::sin(a) * 11.5 * s, 1.8 * s, look.stone);
            }
            break;
        case S::Drop:
            // The stone hangs from y + 12 s down to y - 14 s, so it is roughly centred on the
            // bindi's spot, with the bead just above its tip.
            dropGem(cr, p, x, y + 12 * s, 8 * s, 26 * s, look.colour);
            bead(cr, p, x, y + 16 * s, 3 * s, look.stone);
            break;
        case S::Star:
            filled(cr, p, kit::radial(kit::lighter(look.colour, 0.4), kit::darker(look.colour, 0.2)), [&](cairo_t* c) {
                // kit::softStar takes pixels, so the centre and radius go through the pen first.
                kit::softStar(c, p.px(x), p.py(y), p.len(13 * s), 6, 0.5);
            }, 2);
            gem(cr, p, x, y, 4 * s, look.stone);
            break;
        case S::Crescent:
            filled(cr, p, kit::radial(kit::lighter(look.colour, 0.4), look.colour), [&](cairo_t* c) {
                cairo_new_sub_path(c);
                p.move(c, x - 12 * s, y + 8 * s);
                p.curve(c, x - 10 * s, y - 10 * s, x + 10 * s, y - 10 * s, x + 12 * s, y + 8 * s);
                p.curve(c, x + 6 * s, y - 2 * s, x - 6 * s, y - 2 * s, x - 12 * s, y + 8 * s);
                cairo_close_path(c);
            }, 2);
            gem(cr, p, x, y + 10 * s, 4.5 * s, look.stone);
            break;
        case S::Cluster:
            gem(cr, p, x, y, 6.5 * s, look.colour);
            // The beads climb the forehead at 11, 17 and 23 times the size, shrinking from 2.6 to
            // 2.1 to 1.6.
            for (int i = 0; i < 3; ++i) bead(cr, p, x, y + (11 + i * 6) * s, (2.6 - i * 0.5) * s, look.stone);
            bead(cr, p, x, y - 10 * s, 2.4 * s, look.stone);
            break;
        case S::Chevron:
            stroked(cr, p, look.colour, 4.5 * s, [&](cairo_t* c) {
                // The arms rise from a low point at y - 2 s, making a V, and the stone sits
                // beneath that point.
                p.move(c, x - 11 * s, y + 14 * s);
                p.line(c, x, y - 2 * s);
                p.line(c, x + 11 * s, y + 14 * s);
            }, 1.2);
            gem(cr, p, x, y - 7 * s, 4.5 * s, look.stone);
            break;
    }
}

}  // namespace items
