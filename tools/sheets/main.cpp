// make_dressup_sheet ASSETS SHEET.png: the dress-up bride as the stage stacks her layers, read
// from the asset folder: every dress of both sets on her (her reset look otherwise), the body
// alone in its slip, the category column with its first thumb selected as the stage marks it, and
// the dresses' thumbnails.
#include "stages/dressup/dressup_layout.h"
#include "tools/full_length_bride.h"
#include "tools/kit/sheet.h"

#include <cstdio>
#include <string>

namespace {

namespace du = dressupLayout;

// The part of the stage a cell shows, in picture pixels of the 768 x 1024 stage, and its scale.
constexpr int kCropX = 130, kCropY = 20, kCropW = 620, kCropH = 960;
constexpr double kCellScale = 0.4;
constexpr int kCellW = int(kCropW * kCellScale), kCellH = int(kCropH * kCellScale), kColumns = 10;

struct Sheet {
    std::string assets;
    cairo_surface_t* load(const std::string& name) const {
        cairo_surface_t* s = cairo_image_surface_create_from_png((assets + "/" + name).c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) std::fprintf(stderr, "make_dressup_sheet: no %s\n", name.c_str());
        return s;
    }
    // A picture centred at stage point (x, y), scaled by `scale` about its centre.
    void place(cairo_t* cr, const std::string& name, double x, double y, double scale = 1) const {
        cairo_surface_t* s = load(name);
        const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        cairo_translate(cr, x, 1024 - y);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, s, -w / 2, -h / 2);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_surface_destroy(s);
    }
    void layer(cairo_t* cr, const std::string& name, const du::BrideLayer& at) const {
        place(cr, name, at.position.x, at.position.y);
    }
};

// The bride's layers above the dress, in the stage's order, in her reset look.
void headLayers(cairo_t* cr, const Sheet& s) {
    const auto part = [&](LookPart p, const du::BrideLayer& at) {
        const LookRow& row = lookRow(p);
        s.layer(cr, du::pictureName(row.dressupLayer, row.dressupDefault), at);
    };
    s.layer(cr, "dressupEye_back.png", du::kEyeBacking);
    part(LookPart::EyeLens, du::kEyeLens);
    s.layer(cr, "dressup_face.png", du::kFace);
    part(LookPart::EyeLiner, du::kEyeLiner);
    part(LookPart::EyeLash, du::kEyeLash);
    part(LookPart::EyeBrow, du::kEyeBrow);
    part(LookPart::Bindi, du::kBindiLayer);
    part(LookPart::Lipstick, du::kLips);
    part(LookPart::Necklace, du::kNecklaceLayer);
    part(LookPart::Hair, du::kFrontHair);
    part(LookPart::Earring, du::kEarringLayer);
    part(LookPart::NoseRing, du::kNoseRingLayer);
    part(LookPart::Tikka, du::kTikkaLayer);
}

// One cell: the stage's room, what `body` draws, the head layers, cut to the bride and shrunk.
template <typename Body>
void cell(cairo_t* sheet, const Sheet& s, int index, Body body) {
    cairo_surface_t* stage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* cr = cairo_create(stage);
    s.place(cr, "dressup_BG.png", 384, 512);
    body(cr);
    headLayers(cr, s);
    cairo_destroy(cr);
    kit::paintPart(sheet, stage, {kCropX, kCropY, kCropW, kCropH}, (index % kColumns) * kCellW, (index / kColumns) * kCellH,
                   kCellScale);
    cairo_surface_destroy(stage);
}

// The column's first four thumbs over the room's left edge, the first one selected: the stage
// puts its mark behind it.
void column(cairo_t* sheet, const Sheet& s, int index) {
    cairo_surface_t* stage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
    cairo_t* cr = cairo_create(stage);
    s.place(cr, "dressup_BG.png", 384, 512);
    for (int k = 1; k <= 4; ++k) {
        const char* name = du::kCategories[k].columnThumb;
        const float y = du::kColumnY[k - 1];
        if (k == 1) s.place(cr, du::kSelectedFrame, du::kColumnX, y);
        s.place(cr, name, du::kColumnX, y);
    }
    cairo_destroy(cr);
    kit::paintPart(sheet, stage, {4, 236, kCellW / 0.82, kCellH / 0.82}, (index % kColumns) * kCellW,
                   (index / kColumns) * kCellH, 0.82);
    cairo_surface_destroy(stage);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <asset dir> <sheet.png>\n", argv[0]);
        return 2;
    }
    const Sheet s{argv[1]};
    const kit::Picture sheet = kit::whiteSheet(kColumns * kCellW, 3 * kCellH);
    cairo_t* cr = sheet.cr();
    for (int set = 1; set <= 2; ++set)
        for (int n = 1; n <= du::kDressCount; ++n)
            cell(cr, s, (set - 1) * kColumns + n - 1, [&](cairo_t* c) {
                s.layer(c, du::pictureName(du::kCategories[set].layerPattern, n), du::kDress);
            });
    cell(cr, s, 2 * kColumns, [](cairo_t* c) { full_length::drawBare(c, {{}, {384, 512, 768, 1024}}); });
    column(cr, s, 2 * kColumns + 1);
    // The item column's thumbnails of both sets, at their own size, beside the column.
    for (int set = 1; set <= 2; ++set)
        for (int n = 1; n <= du::kDressCount; ++n) {
            cairo_surface_t* t = s.load(du::pictureName(du::kCategories[set].thumbPattern, n));
            cairo_set_source_surface(cr, t, 2 * kCellW + 20 + (n - 1) * 112, 2 * kCellH + 40 + (set - 1) * 150);
            cairo_paint(cr);
            cairo_surface_destroy(t);
        }
    return kit::writeSheet(sheet, argv[2], argv[0]);
}
