// Writes a contact sheet of every picture in the asset folder: each picture
// scaled into a cell over a checkerboard (a dark one for the white particle
// sprites, which vanish on light grey), with its file name and size beneath,
// each caption kept inside its own cell. Also lays out any other folder of
// pictures, such as the simulator's shots of a stage, in cells of a given size.
#include "tools/kit/sheet.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kLabel = 40, kColumns = 7;

void checkerboard(cairo_t* cr, double x, double y, double w, double h, bool dark) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    for (int j = 0; j * 10 < h; ++j)
        for (int i = 0; i * 10 < w; ++i) {
            const double shade = dark ? (((i + j) % 2) ? 0.16 : 0.22) : (((i + j) % 2) ? 0.82 : 0.93);
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_rectangle(cr, x + i * 10, y + j * 10, 10, 10);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// Particle sprites are white shapes meant to be tinted over the scene.
bool drawnOnDark(const std::string& name) { return std::filesystem::path(name).filename().string().starts_with("particle_"); }

// The caption in the cell's width: smaller type first, then the middle of the name left out.
void caption(cairo_t* cr, kit::TextStyle style, std::string text, double cx, double cy, double width) {
    style.size = kit::fitTextSize(style, text, width);
    while (text.size() > 8 && kit::measureText(style, text).w > width) {
        const size_t mid = text.size() / 2;
        text = text.substr(0, mid - 2) + "..." + text.substr(mid + 2);
    }
    kit::drawText(cr, style, text, cx, cy);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::fprintf(stderr, "usage: %s <picture dir> <sheet.png> [<asset dir> <cell size>]\n", argv[0]);
        return 2;
    }
    namespace fs = std::filesystem;
    const fs::path dir = argv[1];
    // The captions' font comes from the asset folder, which is the picture folder unless named.
    const fs::path assets = argc == 5 ? fs::path(argv[3]) : dir;
    const int cell = argc == 5 ? std::max(120, std::atoi(argv[4])) : 220;
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".png") names.push_back(fs::relative(e.path(), dir).string());
    std::sort(names.begin(), names.end());
    if (names.empty()) {
        std::fprintf(stderr, "%s: no pictures in %s\n", argv[0], argv[1]);
        return 1;
    }
    const int columns = static_cast<int>(std::min<size_t>(kColumns, names.size()));
    const int rows = static_cast<int>((names.size() + columns - 1) / columns);
    const kit::Picture sheet = kit::whiteSheet(columns * cell, rows * (cell + kLabel));
    cairo_t* cr = sheet.cr();
    const kit::TextStyle label = kit::captionStyle(assets.string(), 13);
    for (size_t i = 0; i < names.size(); ++i) {
        const double x = static_cast<double>(i % columns) * cell;
        const double y = static_cast<double>(i / columns) * (cell + kLabel);
        cairo_surface_t* img = cairo_image_surface_create_from_png((dir / names[i]).c_str());
        const int w = cairo_image_surface_get_width(img), h = cairo_image_surface_get_height(img);
        checkerboard(cr, x + 6, y + 6, cell - 12, cell - 12, drawnOnDark(names[i]));
        if (w > 0 && h > 0) {
            const double s = std::min(1.0, (cell - 16.0) / std::max(w, h));
            kit::paintScaled(cr, img, x + (cell - w * s) / 2, y + (cell - h * s) / 2, s);
        }
        cairo_surface_destroy(img);
        caption(cr, label, names[i], x + cell / 2.0, y + cell + 10, cell - 12);
        caption(cr, label, std::to_string(w) + " x " + std::to_string(h), x + cell / 2.0, y + cell + 28, cell - 12);
    }
    return kit::writeSheet(sheet, argv[2], argv[0]);
}
