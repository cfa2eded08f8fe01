// The look sheets: each choice of the hair, necklace, nose-ring and eyeshadow categories on the bride,
// drawn from the generated pictures where the stages put them, one cell a choice, so a person can
// judge a whole category at a glance (hair at both stages' scales, one above the other).
#include "stages/dressup/dressup_layout.h"
#include "stages/makeup/makeup_layout.h"
#include "tests/tools/mockups/mockups.h"
#include "tests/tools/stage_brides.h"
#include "tools/full_length_bride.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace assetTest;
namespace ml = makeupLayout;
namespace du = dressupLayout;

namespace {

// A part of a stage in stage units (origin bottom left).
struct Crop {
    double left, bottom, width, height;
};

// The makeup stage's tool panel where it rests when shown.
void drawToolPanel(cairo_t* cr, PictureCache& pictures) {
    if (cairo_surface_t* s = pictures.get("Spa_Panel.png")) drawInColumn(cr, 0, s, makeupToolPanel());
}
double toolPanelTop(PictureCache& pictures) {
    cairo_surface_t* s = pictures.get("Spa_Panel.png");
    return s ? opaqueTop(s, makeupToolPanel(), 0, 768) : 0;
}

// A sheet of cells, `columns` across, each showing one crop of a stage scaled into it.
class Sheet {
public:
    Sheet(int columns, int rows, int cellW, int cellH)
        : cellW_(cellW), cellH_(cellH), columns_(columns),
          surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, columns * cellW, rows * cellH)),
          cr_(cairo_create(surface_)) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_paint(cr_);
    }
    ~Sheet() {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    // Draws a fresh 768 x 1024 stage with `paint` and puts `crop` of it into cell `index`.
    template <class Paint>
    void cell(int index, const Crop& crop, Paint paint) {
        cairo_surface_t* stage = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768, 1024);
        cairo_t* sc = cairo_create(stage);
        paint(sc);
        cairo_destroy(sc);
        const double s = std::min(cellW_ / crop.width, cellH_ / crop.height);
        const double x = (index % columns_) * cellW_, y = (index / columns_) * cellH_;
        cairo_save(cr_);
        cairo_rectangle(cr_, x + 2, y + 2, cellW_ - 4, cellH_ - 4);
        cairo_clip(cr_);
        cairo_translate(cr_, x + (cellW_ - crop.width * s) / 2, y + (cellH_ - crop.height * s) / 2);
        cairo_scale(cr_, s, s);
        cairo_set_source_surface(cr_, stage, -crop.left, -(1024 - crop.bottom - crop.height));
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
        cairo_surface_destroy(stage);
    }
    // A horizontal line across cell `index` at stage height `y` of `crop`, as the crop is scaled.
    void line(int index, const Crop& crop, double y) {
        const double s = std::min(cellW_ / crop.width, cellH_ / crop.height);
        const double x = (index % columns_) * cellW_, top = (index / columns_) * cellH_ + (cellH_ - crop.height * s) / 2;
        cairo_save(cr_);
        cairo_set_source_rgba(cr_, 0.9, 0.1, 0.1, 0.8);
        cairo_set_line_width(cr_, 1.5);
        cairo_move_to(cr_, x + 2, top + (crop.bottom + crop.height - y) * s);
        cairo_rel_line_to(cr_, cellW_ - 4, 0);
        cairo_stroke(cr_);
        cairo_restore(cr_);
    }
    bool save(const std::string& path) const {
        const bool ok = cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
        if (ok) std::printf("wrote %s\n", path.c_str());
        else std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return ok;
    }

private:
    double cellW_, cellH_;
    int columns_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace

bool writeLookSheets(const std::string& dir) {
    PictureCache pictures;
    bool ok = true;
    {
        // Hair: the makeup bride's head and shoulders above, the dress-up bride's the same size below,
        // and beneath them the close-up again with long earrings and a chained nose ring, which the
        // buns and flowers must leave clear.
        const int styles = ml::kHairDefault;
        Sheet sheet(styles, 3, 240, 300);
        // The same part of the model in both: the dress-up head is the model at a third of its size.
        const Crop makeup{90, 150, 620, 775};
        const double s = full_length::kHeadFrame.scale;
        const Crop dressup{full_length::kHeadFrame.x(makeup.left - ml::kBrideOffset.x),
                           full_length::kHeadFrame.y(makeup.bottom - ml::kBrideOffset.y), makeup.width * s, makeup.height * s};
        for (int n = 1; n <= styles; ++n) {
            const BrideLook look = with(kResetLook, &BrideLook::hair, n);
            sheet.cell(n - 1, makeup, [&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, look); });
            sheet.cell(styles + n - 1, dressup, [&](cairo_t* cr) { drawDressupBride(cr, pictures, look); });
            const BrideLook jewels = with(with(look, &BrideLook::earring, 7), &BrideLook::nose, 10);
            sheet.cell(2 * styles + n - 1, makeup, [&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, jewels); });
        }
        ok &= sheet.save(dir + "/looks_hair.png");
    }
    {
        // Necklaces with the tool panel shown, as a child sees them while choosing.
        const int count = ml::lookCount(ml::kNecklace);
        Sheet sheet(5, (count + 4) / 5, 300, 300);
        const Crop crop{140, 60, 500, 500};
        const double panelTop = toolPanelTop(pictures);
        for (int n = 1; n <= count; ++n) {
            sheet.cell(n - 1, crop, [&](cairo_t* cr) {
                drawMakeupBride(cr, pictures, 0, with(kResetLook, &BrideLook::neck, n));
                drawToolPanel(cr, pictures);
            });
            sheet.line(n - 1, crop, panelTop);
        }
        ok &= sheet.save(dir + "/looks_necklace.png");
    }
    {
        const int count = ml::lookCount(ml::kNoseRing);
        Sheet sheet(5, (count + 4) / 5, 300, 260);
        const Crop crop{190, 440, 420, 364};
        for (int n = 1; n <= count; ++n)
            sheet.cell(n - 1, crop, [&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, with(kResetLook, &BrideLook::nose, n)); });
        ok &= sheet.save(dir + "/looks_nosering.png");
    }
    {
        // None first, then every shade.
        const int count = ml::lookCount(ml::kEyeshadow);
        Sheet sheet(4, (count + 4) / 4, 360, 150);
        const Crop crop{220, 580, 360, 150};
        for (int n = 0; n <= count; ++n)
            sheet.cell(n, crop, [&](cairo_t* cr) { drawMakeupBride(cr, pictures, 0, with(kResetLook, &BrideLook::shadow, n)); });
        ok &= sheet.save(dir + "/looks_eyeshadow.png");
    }
    return ok;
}
