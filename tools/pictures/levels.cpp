// Stage cards of the level screen and their caption ribbons. The cards show the
// bride from the one model, dressed for each stage.
#include "game/stage_rows.h"
#include "tools/bride_model.h"
#include "tools/kit/gloss.h"
#include "tools/kit/ornaments.h"
#include "tools/kit/shapes.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/style.h"

#include <string_view>

namespace art {

using namespace kit;

namespace {
// The card picture is 500 wide so that its caption, placed at x 250, is centred.
constexpr int kPad = 14;
// The width comes to 472, and adding the padding back on both sides makes the picture 500 x 540.
constexpr int kCardW = 500 - 2 * kPad, kCardH = 512;
// Scenes are drawn in a 500 x 560 box, scaled to fit the card's window.
constexpr double kSceneW = 500, kSceneH = 560;

// The card: a gold ornamented frame around a window of `inside` colours; the
// scene is drawn clipped to the window.
template <class Scene>
Picture card(Rgba insideTop, Rgba insideBottom, Scene scene) {
    Picture pic(kCardW + kPad * 2, kCardH + kPad * 2);
    cairo_t* cr = pic.cr();
    const double x = kPad, y = kPad;
    glossy(cr, roundedRectShape(x, y, kCardW, kCardH, 44), vertical(hex(0xffe27a), hex(0xd99a1e)), {7, palette::outline, 0, 8, 12, 0.4, 0.3});
    const Shape window = roundedRectShape(x + 22, y + 22, kCardW - 44, kCardH - 44, 30);
    fillOutline(cr, window, vertical(insideTop, insideBottom), 0);
    cairo_save(cr);
    // cairo_save does not cover the current path, so it is cleared before the window is added;
    // anything left in it would widen the clip.
    cairo_new_path(cr);
    window(cr);
    cairo_clip(cr);
    mandala(cr, x + kCardW / 2.0, y + kCardH * 0.42, 230, lighter(insideTop, 0.4), darker(insideBottom, 0.1), 0.5);
    // The scale follows the card's full height, 512 / 560 = 0.914, while the window is inset by 22
    // on each side. A scene therefore shows only from about x 16 to 484 and y 24 to 536 of its
    // box; keep details inside that.
    const double s = kCardH / kSceneH;
    cairo_translate(cr, x + (kCardW - kSceneW * s) / 2, y);
    cairo_scale(cr, s, s);
    scene(cr);
    // Drops the clip and the scene's scaling together, so the window's edge below is stroked in
    // picture units at its full width, over the cut edge of the scene.
    cairo_restore(cr);
    cairo_new_path(cr);
    window(cr);
    cairo_set_source_rgb(cr, palette::outline.r, palette::outline.g, palette::outline.b);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 4; ++i) {
        // The low bit of `i` picks the column and the next one the row, giving one stud in each
        // corner.
        const double cx = x + ((i % 2) ? kCardW - 26 : 26), cy = y + ((i / 2) ? kCardH - 26 : 26);
        glossy(cr, circleShape(cx, cy, 15), radial(hex(0xff8ab8), palette::magenta), {4, palette::outline, 0, 2, 3, 0.3, 0.6});
    }
    return pic;
}

// The bride's head and shoulders filling a card window.
void bridePortrait(cairo_t* cr, bool eyesClosed, double scale = 0.82) {
    // Puts model point (385, 600) at stage point (250, 300) at any scale. Stage y counts upwards,
    // so in the 560 high box that is 260 from the top. The pen's placement is the whole box,
    // centred on (250, 280), which makes its pixels the scene's own coordinates.
    const bride::Frame f{scale, 250 - 385 * scale, 300 - 600 * scale};
    const bride::Pen pen{f, {250, 280, static_cast<int>(kSceneW), static_cast<int>(kSceneH)}};
    using bride::Part;
    // Painted from back to front: the eyes and brows need the head beneath them, and the front
    // hair goes over them all.
    for (Part p : {Part::HairBack, Part::Torso, Part::ArmLeft, Part::ArmRight, Part::Head,
                   eyesClosed ? Part::EyesClosed : Part::EyesOpen, Part::Brows, Part::HairFront})
        bride::drawPart(cr, pen, p);
}

void bubble(cairo_t* cr, double x, double y, double r) {
    // Both fill colours are partly transparent, so what lies behind a bubble shows through.
    glossy(cr, circleShape(x, y, r), radial(hex(0xffffff, 0.9), hex(0xbfe8ff, 0.6)), {3, hex(0x5aa8d8), 0, 0, 0, 0, 0.8});
}

void spaScene(cairo_t* cr) {
    bridePortrait(cr, true);
    // Cucumber slices on the closed eyes and foam bubbles around.
    const bride::Pen pen{{0.82, 250 - 385 * 0.82, 300 - 600 * 0.82}, {250, 280, static_cast<int>(kSceneW), static_cast<int>(kSceneH)}};
    // The pen repeats the frame of `bridePortrait` at its default scale of 0.82. Change one
    // without the other and the slices slide off the eyes.
    const double eyeY = pen.py(bride::joints::kEyeY);
    // Model x of the two eyes; they land at about 169 and 334 in the scene.
    for (double mx : {286.0, 487.0}) {
        const double x = pen.px(mx);
        glossy(cr, circleShape(x, eyeY, 32), radial(hex(0xe8ffd0), hex(0x5ab848)), {4, palette::outline, 0, 3, 4, 0.3, 0.4});
        fillOutline(cr, circleShape(x, eyeY, 22), radial(hex(0xf8ffe8), hex(0xc8f0a0)), 0);
    }
    // Each row is x, y and radius in scene units.
    const double bubbles[][3] = {{70, 90, 26}, {110, 150, 14}, {420, 80, 22}, {440, 140, 12}, {60, 450, 20}, {440, 470, 24}, {400, 420, 12}};
    for (const auto& b : bubbles) bubble(cr, b[0], b[1], b[2]);
}

void makeupScene(cairo_t* cr) {
    bridePortrait(cr, false);
    // A lipstick and a blusher brush beside her.
    cairo_save(cr);
    cairo_translate(cr, 70, 380);
    // A negative angle turns anticlockwise on screen, so the lipstick leans outwards from her; the
    // brush opposite leans the other way.
    cairo_rotate(cr, -0.3);
    glossy(cr, roundedRectShape(-18, 0, 36, 70, 8), vertical(palette::gold, palette::goldDark), {4, palette::outline, 0, 4, 5, 0.3, 0.5});
    glossy(cr, [](cairo_t* c) {
        cairo_new_sub_path(c);
        // The colour stick starts at y 2, just inside the case that begins at 0, so no gap shows
        // between them.
        cairo_move_to(c, -14, 2);
        cairo_line_to(c, -14, -36);
        cairo_line_to(c, 14, -50);
        cairo_line_to(c, 14, 2);
        cairo_close_path(c);
    }, vertical(hex(0xff5a8a), hex(0xc8103a)), {4, palette::outline, 0, 0, 0, 0, 0.5});
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 430, 380);
    cairo_rotate(cr, 0.35);
    glossy(cr, roundedRectShape(-8, -10, 16, 110, 8), vertical(hex(0xb07ae8), hex(0x7a3ac0)), {4, palette::outline, 0, 4, 5, 0.3, 0.5});
    // The tuft reaches down to y 0 and is drawn last, hiding the top 10 units of the handle.
    glossy(cr, ellipseShape(0, -34, 20, 34), vertical(hex(0xfff0e0), hex(0xe8b890)), {4, palette::outline, 0, 0, 0, 0, 0.5});
    cairo_restore(cr);
}

void dressupScene(cairo_t* cr) {
    // The whole bride, standing in the card.
    const bride::Frame f = bride::fullLengthFrame(250, 30, 480);
    bride::drawBride(cr, bride::Pen{f, {250, 280, static_cast<int>(kSceneW), static_cast<int>(kSceneH)}});
    for (int i = 0; i < 6; ++i) {
        // Stars alternate between left and right while stepping down by 70, and drift inwards:
        // (70, 90), (414, 160), (82, 230) and so on.
        const double x = (i % 2) ? 420 - i * 6 : 70 + i * 6, y = 90 + i * 70;
        glossy(cr, [=](cairo_t* c) { softStar(c, x, y, 16, 5, 0.5); }, radial(hex(0xffffff), palette::gold), {3, palette::outline, 0, 2, 3, 0.3, 0});
    }
}

void mehndiScene(cairo_t* cr) {
    // An open palm with a henna mandala and vines up the fingers.
    auto finger = [&](double x0, double y0, double x1, double y1, double w) {
        outlinedLine(cr, x0, y0, x1, y1, w, w + 11, palette::skin);
    };
    finger(250, 560, 250, 420, 130);  // wrist
    finger(170, 260, 120, 150, 52);
    finger(215, 240, 200, 90, 54);
    finger(262, 236, 270, 80, 54);
    finger(306, 250, 335, 110, 50);
    finger(190, 340, 110, 300, 56);  // thumb
    fillOutline(cr, ellipseShape(250, 330, 100, 110), radial(palette::skinLight, palette::skin), 5.5);
    const Rgba henna = hex(0x8a3414);
    mandala(cr, 250, 330, 70, withAlpha(hex(0xc0602a), 0.9), henna, 1.0);
    vine(cr, {{200, 240}, {203, 180}, {205, 120}}, henna, withAlpha(henna, 0.85), 4, 13);
    vine(cr, {{262, 236}, {266, 170}, {269, 105}}, henna, withAlpha(henna, 0.85), 4, 13);
    vine(cr, {{310, 250}, {322, 190}, {332, 135}}, henna, withAlpha(henna, 0.85), 4, 12);
    // Bangles at the wrist and a henna cone.
    for (int i = 0; i < 3; ++i)
        glossy(cr, ellipseShape(250, 470 + i * 22, 78, 13), vertical(i % 2 ? palette::gold : palette::bridalRed, palette::goldDark),
               {4, palette::outline, 0, 0, 0, 0, 0.4});
    cairo_save(cr);
    cairo_translate(cr, 410, 210);
    cairo_rotate(cr, 0.5);
    glossy(cr, [](cairo_t* c) {
        cairo_new_sub_path(c);
        cairo_move_to(c, 0, 80);
        cairo_line_to(c, -26, -40);
        cairo_curve_to(c, -20, -60, 20, -60, 26, -40);
        cairo_close_path(c);
    }, vertical(hex(0x2ab878), hex(0x127a48)), {4, palette::outline, 0, 4, 5, 0.3, 0.5});
    cairo_restore(cr);
}

// The scenes of the stages that have one of their own, by the stage row's name; any other stage's
// card shows the bride's portrait, so a stage added to the rows has a card from its row alone.
struct CardScene {
    const char* stage;
    void (*draw)(cairo_t*);
};
constexpr CardScene kCardScenes[] = {
    {"spa", spaScene}, {"makeup", makeupScene}, {"dressup", dressupScene}, {"mehndi", mehndiScene}};

void drawScene(const StageCard& stage, cairo_t* cr) {
    for (const CardScene& scene : kCardScenes)
        if (std::string_view(scene.stage) == stage.stage) return scene.draw(cr);
    bridePortrait(cr, false);
}
}  // namespace

void levels(AssetWriter& out) {
    for (const StageCard& stage : kStageCards) {
        const LevelCard& c = stage.card;
        card(hex(c.insideTop), hex(c.insideBottom), [&](cairo_t* cr) { drawScene(stage, cr); }).save(out, c.picture);
    }
    for (const StageCard& stage : kStageCards)
        ribbon(out, 380, 96, hex(stage.card.ribbon), stage.card.title).save(out, stage.card.caption);
}

}  // namespace art
