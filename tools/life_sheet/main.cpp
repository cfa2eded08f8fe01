// make_life_sheet SHOTS ASSETS SHEET.png: the contact sheet of the stage brides' idle life. The
// simulator plays this folder's scripts into SHOTS (each stage's bride at rest, mid-blink on the
// first blink's known frame, and beaming at a pick); this cuts her face out of each shot into a row
// a stage, a column a moment, each crop enlarged to one cell size.
#include "tools/kit/sheet.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

constexpr int kCellW = 400, kCellH = 450, kLabel = 36;

// Where each stage shows the face, in the shots' pixels (768 x 1024, origin top left).
struct Crop {
    const char* stage;
    kit::Area face;
};
constexpr Crop kStages[] = {
    {"spa", 190, 184, 400, 450},
    {"makeup", 196, 186, 400, 450},
    {"dressup", 322, 64, 160, 180},
};
constexpr const char* kMoments[] = {"rest", "blink", "smile"};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <shots dir> <asset dir> <sheet.png>\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path shots = argv[1], assets = argv[2];
    const kit::Picture sheet = kit::whiteSheet(kCellW * 3, (kCellH + kLabel) * int(std::size(kStages)));
    cairo_t* cr = sheet.cr();
    const kit::TextStyle label = kit::captionStyle(assets.string(), 18);
    for (size_t row = 0; row < std::size(kStages); ++row)
        for (size_t col = 0; col < std::size(kMoments); ++col) {
            const Crop& c = kStages[row];
            const std::string name = std::string(c.stage) + "_" + kMoments[col] + ".png";
            cairo_surface_t* shot = cairo_image_surface_create_from_png((shots / name).c_str());
            if (cairo_surface_status(shot) != CAIRO_STATUS_SUCCESS) {
                std::fprintf(stderr, "%s: cannot read %s\n", argv[0], (shots / name).c_str());
                cairo_surface_destroy(shot);
                return 1;
            }
            const double x = double(col) * kCellW, y = double(row) * (kCellH + kLabel);
            const kit::Area& f = c.face;
            const double s = std::min(kCellW / f.w, kCellH / f.h);
            kit::paintPart(cr, shot, f, x + (kCellW - f.w * s) / 2, y + (kCellH - f.h * s) / 2, s);
            cairo_surface_destroy(shot);
            kit::drawText(cr, label, std::string(c.stage) + ", " + kMoments[col], x + kCellW / 2.0, y + kCellH + kLabel / 2.0);
        }
    return kit::writeSheet(sheet, argv[3], argv[0]);
}
