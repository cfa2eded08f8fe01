// The ten henna designs of each limb. Every design is its own composition of the cone's motifs,
// drawn in stage coordinates over the limb model; the skin area keeps each on the skin.
#include "tools/pictures/mehndi_designs.h"

#include <cmath>

#include "tools/kit/shapes.h"
#include "tools/pictures/mehndi_henna.h"

namespace mehndi {

using kit::hex;

namespace {

// The numbering starts at the thumb: 0 is the thumb, 1 the index finger and 4 the little finger.
// Loops that start at 1 therefore leave the thumb out, and those designs give it a treatment of
// its own.
const std::vector<Digit>& fingers() { return hand().digits; }
const Digit& finger(int i) { return hand().digits[size_t(i)]; }
const Digit& toe(int i) { return foot().digits[size_t(i)]; }

// Takes the limb as a parameter, so hand designs and toeCaps share it; `from` is the position
// handed on to digitCap.
void allCaps(cairo_t* cr, const Limb& limb, double from) {
    for (const Digit& d : limb.digits) digitCap(cr, d, from);
}

// Only adds the outline to the current path and neither fills nor clips. lattice takes it as a
// callback and does the clipping itself.
void palmClip(cairo_t* cr) {
    cairo_move_to(cr, 270, 286);
    cairo_line_to(cr, 500, 286);
    cairo_line_to(cr, 505, 560);
    cairo_curve_to(cr, 440, 600, 340, 600, 270, 570);
    cairo_close_path(cr);
}

// --- the hand ---

// A great mandala on the palm, caps on every finger and dots up their middles.
void handMandala(cairo_t* cr) {
    // Style 0 reaches 0.92 of its radius, about 103 units here, so the dot ring at 122 stays clear
    // of the petals.
    mandala(cr, {384, 425}, 112, 0);
    dotRing(cr, {384, 425}, 122, 30, 2.4);
    allCaps(cr, hand(), 0.78);
    for (int i = 1; i < 5; ++i) {
        digitBand(cr, finger(i), 0.2, 0);
        // The dots stop at 0.66 because a cap from 0.78 puts its own row of dots at 0.68.
        digitDots(cr, finger(i), 0.32, 0.66, 5);
    }
    digitDots(cr, finger(0), 0.2, 0.65, 5);
}

// A vine climbing from the wrist over the palm to the tip of the index finger, flowers on its way.
void handVine(cairo_t* cr) {
    // With leaves of 22 units the vine samples its line about every 17.6 units, and it ends in a
    // small spiral of radius 9.9 round the last point.
    vine(cr, {{470, 296}, {420, 340}, {352, 380}, {330, 450}, {356, 520}, {320, 600}, {306, 680}, {300, 748}}, 22);
    flower(cr, {420, 430}, 30, 8);
    flower(cr, {300, 350}, 22, 6, 15);
    flower(cr, {452, 520}, 18, 6);
    digitCap(cr, finger(1), 0.86);
    for (int i : {2, 3, 4}) {
        // The radius is 0.32 of the finger's width, so the whole flower takes 64 percent of it and
        // leaves skin on both sides.
        flower(cr, finger(i).at(0.88), finger(i).widthAt(0.88) * 0.32, 6);
        digitBand(cr, finger(i), 0.5, 2);
    }
    digitBand(cr, finger(0), 0.5, 1);
    digitCap(cr, finger(0), 0.84);
}

// One large paisley across the palm, filled with a lattice; two bands on every finger.
void handPaisley(cairo_t* cr) {
    // Drawn first because paisley erases a disc in its head, along with whatever ink is already
    // there. The head has a radius of 60.8 round (330, 360), and the tip lands near (379, 542).
    paisley(cr, {330, 360}, 190, 58, 1);
    dotsAlong(cr, {300, 300}, {480, 320}, 9, 2.2);
    flower(cr, {462, 395}, 24, 7);
    spiral(cr, {472, 470}, 18, 1.4);
    for (int i = 1; i < 5; ++i) {
        digitBand(cr, finger(i), 0.25, 1);
        digitBand(cr, finger(i), 0.55, 0);
        digitCap(cr, finger(i), 0.84);
    }
    digitCap(cr, finger(0), 0.78);
    digitBand(cr, finger(0), 0.45, 0);
}

// A lattice over the whole palm under a scalloped border at the finger bases; netted fingers.
void handLattice(cairo_t* cr) {
    // The path function is passed on, not called here. lattice clips to it and lifts the clip
    // before it returns, so the border below is drawn unclipped.
    lattice(cr, palmClip, 26, 45, true);
    cairo_move_to(cr, 276, 300);
    cairo_curve_to(cr, 340, 292, 420, 292, 500, 300);
    cairo_set_line_width(cr, kBold);
    cairo_stroke(cr);
    // The step of 18 is twice the radius of 9, so neighbouring half circles touch. The last of the
    // twelve starts at 484 and ends at 502.
    for (double x = 286; x < 494; x += 18) {
        // Without a new sub-path cairo would join each arc to the end of the one before with a
        // straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 9, 302, 9, 0, M_PI);
    }
    cairo_set_line_width(cr, kLine);
    cairo_stroke(cr);
    for (int i = 1; i < 5; ++i) {
        const Digit& d = finger(i);
        // Capturing the digit by reference is enough here, since lattice runs the callback before
        // it returns.
        lattice(cr, [&d](cairo_t* c) { d.addPath(c); }, 16, 45, false);
        digitCap(cr, d, 0.8);
        digitBand(cr, d, 0.16, 2);
    }
    digitCap(cr, finger(0), 0.8);
    lattice(cr, [](cairo_t* c) { finger(0).addPath(c); }, 16, 45, false);
}

// A trail of shaded flowers and leaves from the thumb across the palm to its far corner.
void handDiagonal(cairo_t* cr) {
    const Digit& thumb = finger(0);
    // The smooth curve passes through each of these points, so moving one also bends the pieces
    // next to it.
    curve(cr, {thumb.at(0.9), thumb.at(0.5), {300, 420}, {380, 380}, {460, 330}, {490, 300}}, kLine);
    flower(cr, thumb.at(0.72), 20, 6);
    flower(cr, {322, 410}, 34, 8, 10);
    flower(cr, {400, 370}, 26, 7);
    flower(cr, {468, 318}, 20, 6);
    // Each entry is a leaf's base and its angle in degrees. The first names std::tuple so that the
    // type of the list can be deduced; the bare braces after it then convert to that type.
    for (const auto& [x, y, a] : {std::tuple{352.0, 448.0, 80.0}, {360.0, 360.0, -70.0}, {436.0, 394.0, 60.0},
                                  {430.0, 330.0, -100.0}, {288.0, 456.0, 130.0}})
        leaf(cr, {x, y}, a, 30, 13);
    // A thin vine up the little finger.
    vine(cr, {finger(4).at(0.05), finger(4).at(0.45), finger(4).at(0.85)}, 13, 1);
    digitCap(cr, finger(1), 0.88);
    digitCap(cr, finger(4), 0.9);
}

// A lotus in the middle of the palm under a row of arches; three bands on every finger.
void handLotus(cairo_t* cr) {
    // Must come before the arcs: the lotus erases the ground under its petals. Its middle petal
    // reaches y 492 and the arcs peak at 468, 480 and 492, so drawn later it would cut gaps into
    // them.
    lotus(cr, {384, 372}, 120);
    arcs(cr, {384, 380}, 88, 12, 3, 20, 160);
    dotsAlong(cr, {296, 330}, {474, 330}, 10, 2);
    for (int i = 0; i < 3; ++i) mandala(cr, {316 + i * 68.0, 540}, 24, 2);
    for (int i = 1; i < 5; ++i) {
        // The position also picks the style, which digitBand takes modulo 3: 0.22 gives 2
        // (scallops), 0.46 gives 4 and so 1 (zigzag), 0.68 gives 6 and so 0 (dots). Moving a band
        // can change its pattern.
        for (double t : {0.22, 0.46, 0.68}) digitBand(cr, finger(i), t, int(t * 10));
        digitCap(cr, finger(i), 0.84);
    }
    digitBand(cr, finger(0), 0.35, 2);
    digitBand(cr, finger(0), 0.6, 0);
    digitCap(cr, finger(0), 0.82);
}

// Dots only: a rosette with rings of dots round it, dotted fingers and rosette tips.
void handDots(cairo_t* cr) {
    flower(cr, {384, 425}, 32, 10);
    // The radii grow as 46, 63, 80 and 97 with 14, 20, 26 and 32 dots, while the dots shrink from
    // 3.2 to 2. The extra 7 degrees per ring keep the dots from lining up in spokes.
    for (int k = 0; k < 4; ++k) dotRing(cr, {384, 425}, 46 + k * 17, 14 + k * 6, 3.2 - k * 0.4, k * 7.0);
    for (const Digit& d : fingers()) {
        digitDots(cr, d, 0.15, 0.72, 7);
        flower(cr, d.at(0.87), d.widthAt(0.87) * 0.3, 6);
    }
    dotsAlong(cr, {300, 300}, {468, 300}, 12, 2.6);
}

// A half mandala rising from the wrist with rays fanning over the palm; chevrons on the fingers.
void handSun(cairo_t* cr) {
    const Pt c{384, 292};
    arcs(cr, c, 36, 13, 4, 0, 180);
    // The four arcs end at radius 75 and their dots sit at 83, so rays starting at 96 leave a
    // clear gap.
    rays(cr, c, 96, 190, 8, 172, 11);
    petalRing(cr, c, 6, 30, 10, 10, true, 9);
    for (int i = 1; i < 5; ++i) {
        const Digit& d = finger(i);
        for (double t : {0.3, 0.45, 0.6}) {
            const Pt p = d.at(t), n = d.across(), a = d.along();
            // The arms run 6 units past the finger's sides, so that the skin area cuts them and no
            // gap shows at the edge. The point of each chevron lies 12 units further along the
            // finger.
            const double w = d.widthAt(t) / 2 + 6;
            cairo_move_to(cr, p.x + n.x * w, p.y + n.y * w);
            cairo_line_to(cr, p.x + a.x * 12, p.y + a.y * 12);
            cairo_line_to(cr, p.x - n.x * w, p.y - n.y * w);
        }
        cairo_set_line_width(cr, kLine);
        cairo_stroke(cr);
        digitCap(cr, d, 0.82);
    }
    digitCap(cr, finger(0), 0.8);
}

// Bands of zigzags and scallops straight across the palm; fingers with bands and caps.
void handBands(cairo_t* cr) {
    for (double y : {330.0, 430.0, 520.0}) {
        cairo_move_to(cr, 268, y - 14);
        cairo_line_to(cr, 510, y - 14);
        cairo_move_to(cr, 268, y + 14);
        cairo_line_to(cr, 510, y + 14);
        cairo_set_line_width(cr, kLine);
        // The two rails have to be stroked before zigzagBand, which strokes the whole pending path
        // in its own width. They lie 28 units apart, so a zigzag 22 high keeps 3 units clear on
        // either side.
        cairo_stroke(cr);
        zigzagBand(cr, {268, y}, {510, y}, 22, 14);
        dotsAlong(cr, {276, y + 26}, {500, y + 26}, 16, 1.8);
    }
    for (double y : {380.0, 475.0}) flower(cr, {384, y}, 22, 8);
    for (double y : {380.0, 475.0})
        for (double dx : {-70.0, 70.0}) dotRing(cr, {384 + dx, y}, 10, 8, 2);
    for (const Digit& d : fingers()) {
        digitBand(cr, d, 0.3, 1);
        digitBand(cr, d, 0.6, 1);
        digitCap(cr, d, 0.86);
    }
}

// Small mandalas and flowers scattered over the palm, linked by curls.
void handScatter(cairo_t* cr) {
    mandala(cr, {344, 470}, 46, 1);
    mandala(cr, {438, 372}, 40, 2);
    flower(cr, {316, 350}, 22, 7);
    flower(cr, {456, 486}, 20, 6);
    flower(cr, {392, 540}, 16, 6);
    spiral(cr, {392, 420}, 16, 1.5, 40);
    spiral(cr, {470, 310}, 12, 1.3, 200);
    spiral(cr, {300, 540}, 12, 1.3, 90);
    // Both curves run between the centres of motifs drawn above, using the same coordinates. Move
    // a motif and its curve point together.
    curve(cr, {{316, 350}, {360, 330}, {400, 330}, {438, 372}}, kFine);
    curve(cr, {{344, 470}, {392, 500}, {456, 486}}, kFine);
    for (int i = 0; i < 5; ++i) {
        const Digit& d = finger(i);
        flower(cr, d.at(0.6), d.widthAt(0.6) * 0.3, 5, i * 20.0);
        digitCap(cr, d, 0.9);
    }
}

// --- the foot ---
// The foot stands toes up over the leg: its top spreads from the ankle (y about 460) to the toes'
// bases (about 800) around kFootMiddle; the shin shows below the ankle down to the skirt's hem.

constexpr Pt kFootMiddle{392, 660};
constexpr double kAnkleY = 460;
constexpr double kAnkleLeft = 296, kAnkleRight = 476;

// A line across the ankle at height y, sagging a little in the middle as a band round it does.
void acrossAnkle(cairo_t* cr, double y, double width) {
    cairo_move_to(cr, kAnkleLeft, y + 6);
    cairo_curve_to(cr, 340, y - 6, 430, y - 6, kAnkleRight, y + 6);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// The ankle's band of scallops (style 0) or dots (style 1) between two lines, common to many designs.
void ankleBand(cairo_t* cr, double y, int style) {
    acrossAnkle(cr, y + 12, kLine);
    acrossAnkle(cr, y - 12, kLine);
    if (style == 0) {
        for (double x = kAnkleLeft + 4; x < kAnkleRight - 8; x += 16) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 8, y - 14, 8, M_PI, 2 * M_PI);
        }
        cairo_set_line_width(cr, kFine);
        cairo_stroke(cr);
    } else {
        for (double x = kAnkleLeft + 8; x < kAnkleRight - 4; x += 14) dot(cr, {x, y + 1}, 2.4);
    }
}

// Starts the caps much lower than on the fingers, at 0.5, with their dot row at 0.4.
void toeCaps(cairo_t* cr) { allCaps(cr, foot(), 0.5); }

// The top of the foot between the instep and the toes' bases.
void footTop(cairo_t* cr) {
    cairo_move_to(cr, 300, 516);
    cairo_curve_to(cr, 360, 504, 420, 504, 472, 516);
    cairo_curve_to(cr, 500, 580, 540, 640, 540, 720);
    cairo_curve_to(cr, 500, 790, 400, 820, 256, 790);
    cairo_curve_to(cr, 246, 700, 276, 600, 300, 516);
    cairo_close_path(cr);
}

// Flowers and dots across the shin, below the ankle.
void shinFlowers(cairo_t* cr, int style) {
    for (int i = 0; i < 3; ++i) {
        const Pt c{330 + i * 56.0, 389 + (i % 2 ? 8.0 : -6.0)};
        if (style == 0) flower(cr, c, 15, 6, i * 20.0);
        else dotRing(cr, c, 10, 8, 2.2);
        dot(cr, c, 3);
    }
    dotsAlong(cr, {312, 368}, {458, 368}, 7, 2);
    dotsAlong(cr, {312, 418}, {458, 418}, 7, 2);
}

void legLattice(cairo_t* cr) {
    ankleBand(cr, kAnkleY, 0);
    shinFlowers(cr, 1);
    lattice(cr, footTop, 24, 40, true);
    curve(cr, {{300, 516}, {360, 504}, {420, 504}, {472, 516}}, kBold);
    curve(cr, {{256, 786}, {400, 816}, {500, 786}, {538, 720}}, kBold);
    toeCaps(cr);
}

void legVine(cairo_t* cr) {
    vine(cr, {toe(0).at(0.5), {300, 750}, {350, 690}, {330, 610}, {380, 550}, {360, 480}, {396, 414}, {372, 370}}, 22);
    flower(cr, {436, 660}, 30, 8);
    flower(cr, {316, 540}, 18, 6);
    flower(cr, {420, 395}, 15, 6, 20);
    // A shorter vine from the little toe down the outer side of the foot.
    vine(cr, {toe(4).at(0.3), {500, 710}, {470, 640}, {486, 580}}, 18);
    ankleBand(cr, kAnkleY, 1);
    for (int i = 0; i < 5; ++i) digitBand(cr, toe(i), 0.55, 0);
    digitCap(cr, toe(0), 0.75);
}

void legMandala(cairo_t* cr) {
    mandala(cr, kFootMiddle, 100, 1);
    shinFlowers(cr, 0);
    acrossAnkle(cr, kAnkleY - 14, kLine);
    acrossAnkle(cr, kAnkleY + 14, kLine);
    for (double x = kAnkleLeft + 10; x < kAnkleRight - 6; x += 14) dot(cr, {x, kAnkleY + 2}, 2.4);
    dotsAlong(cr, {392, 758}, {392, 796}, 3, 2.6);
    toeCaps(cr);
}

void legPaisley(cairo_t* cr) {
    paisley(cr, {380, 580}, 150, 100, 0);
    paisley(cr, {470, 740}, 70, 260, 1);
    ankleBand(cr, kAnkleY, 1);
    for (double x = 316; x < 470; x += 24) {
        cairo_new_path(cr);
        kit::teardrop(cr, x, 423, 4, 14, 270);
        cairo_fill(cr);
    }
    for (int i = 0; i < 5; ++i) digitBand(cr, toe(i), 0.5, 2);
    vine(cr, {{386, 415}, {420, 396}, {384, 379}, {410, 362}}, 18, 1);
}

// A henna anklet: a chain of drops round the ankle and a chain up to the middle toe.
void legAnklet(cairo_t* cr) {
    for (double x = 308; x < 472; x += 18) {
        ring(cr, {x, kAnkleY}, 6, kFine);
        cairo_new_path(cr);
        kit::teardrop(cr, x + 9, kAnkleY - 20, 3.5, 12, 270);
        cairo_fill(cr);
    }
    curve(cr, {{386, kAnkleY}, {380, 560}, {392, 640}, {404, 740}, toe(2).at(0.3)}, kLine);
    for (const Pt p : {Pt{380, 560}, Pt{392, 640}, Pt{404, 740}}) flower(cr, p, 15, 6);
    flower(cr, {392, 640}, 28, 8, 22);
    for (int i = 0; i < 5; ++i) dotRing(cr, toe(i).at(0.5), toe(i).widthAt(0.5) * 0.22, 6, 1.8);
    digitCap(cr, toe(0), 0.7);
}

void legJaal(cairo_t* cr) {
    lattice(cr, [](cairo_t* c) { cairo_rectangle(c, 230, 358, 320, 470); }, 28, 35, true);
    cairo_move_to(cr, 290, 370);
    cairo_line_to(cr, 480, 370);
    cairo_set_line_width(cr, kBold);
    cairo_stroke(cr);
    curve(cr, {{256, 780}, {330, 806}, {430, 804}, {530, 742}}, kBold);
    toeCaps(cr);
}

void legTrail(cairo_t* cr) {
    const Pt spots[] = {{372, 736}, {414, 660}, {366, 586}, {408, 514}, {382, 440}};
    curve(cr, {toe(1).at(0.2), spots[0], spots[1], spots[2], spots[3], spots[4], {404, 383}}, kLine);
    for (int i = 0; i < 5; ++i) flower(cr, spots[i], i % 2 ? 24 : 18, i % 2 ? 8 : 6, i * 12.0);
    // A leaf on the outer side of the trail between each two flowers.
    for (int i = 0; i < 4; ++i) {
        const Pt base{(spots[i].x + spots[i + 1].x) / 2, (spots[i].y + spots[i + 1].y) / 2};
        leaf(cr, base, spots[i].x < spots[i + 1].x ? 160 : 20, 28, 12);
        leaf(cr, base, spots[i].x < spots[i + 1].x ? -20 : 200, 22, 10);
    }
    dotsAlong(cr, {312, 368}, {458, 368}, 8, 2.2);
    for (int i = 0; i < 5; ++i) digitCap(cr, toe(i), 0.72);
}

void legChevrons(cairo_t* cr) {
    for (double y = 364; y <= 404; y += 20) {
        cairo_move_to(cr, 306, y);
        cairo_line_to(cr, 386, y + 14);
        cairo_line_to(cr, 466, y);
    }
    cairo_set_line_width(cr, kBold);
    cairo_stroke(cr);
    for (double y = 374; y <= 394; y += 20) dotsAlong(cr, {330, y + 2}, {442, y + 2}, 5, 2);
    ankleBand(cr, kAnkleY, 0);
    mandala(cr, kFootMiddle, 72, 2);
    dotRing(cr, kFootMiddle, 84, 24, 2.4);
    for (const Pt p : {Pt{300, 580}, Pt{484, 580}, Pt{290, 740}, Pt{500, 720}}) dotRing(cr, p, 10, 8, 2);
    toeCaps(cr);
}

void legLotus(cairo_t* cr) {
    lotus(cr, {392, 540}, 110);
    arcs(cr, {392, 560}, 86, 12, 2, 20, 160);
    for (double y : {kAnkleY + 12, kAnkleY - 8}) {
        for (double x = kAnkleLeft + 6; x < kAnkleRight - 10; x += 16) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 8, y, 8, M_PI, 2 * M_PI);
        }
    }
    cairo_set_line_width(cr, kFine);
    cairo_stroke(cr);
    for (int i = 0; i < 5; ++i) digitBand(cr, toe(i), 0.4, 1);
    toeCaps(cr);
    shinFlowers(cr, 0);
}

void legSimple(cairo_t* cr) {
    acrossAnkle(cr, kAnkleY - 10, kBold);
    for (double x = 312; x < 470; x += 20) dot(cr, {x, kAnkleY + 10}, 3);
    flower(cr, kFootMiddle, 44, 8);
    dotRing(cr, kFootMiddle, 60, 20, 2.6);
    for (int i = 0; i < 5; ++i) {
        digitCap(cr, toe(i), 0.78);
        digitDots(cr, toe(i), 0.25, 0.6, 3);
    }
}

}  // namespace

// Design n is entry n - 1, so reordering the list renumbers the designs. The size is fixed at ten:
// with an entry missing the list still compiles but ends in a null draw pointer. The table is
// built on the first call and lives until the program ends, so the reference stays valid.
const std::array<Design, 10>& handDesigns() {
    static const std::array<Design, 10> designs{{
        {handMandala, {hex(0x5c1410), hex(0x9a3a16)}},
        {handVine, {hex(0x7a2412), hex(0xb4521c)}},
        {handPaisley, {hex(0x641812), hex(0xa2441a)}},
        {handLattice, {hex(0x6e1c12), hex(0xa84818)}},
        {handDiagonal, {hex(0x8a2c12), hex(0xbe5a1e)}},
        {handLotus, {hex(0x58120e), hex(0x923414)}},
        {handDots, {hex(0x80280f), hex(0xb8561c)}},
        {handSun, {hex(0x601610), hex(0x9e3e18)}},
        {handBands, {hex(0x74200f), hex(0xae4c1a)}},
        {handScatter, {hex(0x6a1a12), hex(0xa64616)}},
    }};
    return designs;
}

// Uses the same ten colour pairs as the hand, in another order, so equal numbers on hand and foot
// mostly differ in tone.
const std::array<Design, 10>& legDesigns() {
    static const std::array<Design, 10> designs{{
        {legLattice, {hex(0x641812), hex(0xa2441a)}},
        {legVine, {hex(0x7a2412), hex(0xb4521c)}},
        {legMandala, {hex(0x5c1410), hex(0x9a3a16)}},
        {legPaisley, {hex(0x6e1c12), hex(0xa84818)}},
        {legAnklet, {hex(0x80280f), hex(0xb8561c)}},
        {legJaal, {hex(0x601610), hex(0x9e3e18)}},
        {legTrail, {hex(0x8a2c12), hex(0xbe5a1e)}},
        {legChevrons, {hex(0x58120e), hex(0x923414)}},
        {legLotus, {hex(0x6a1a12), hex(0xa64616)}},
        {legSimple, {hex(0x74200f), hex(0xae4c1a)}},
    }};
    return designs;
}

}  // namespace mehndi
