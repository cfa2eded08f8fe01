// The makeup stage's mock-up: nine looks of the bride side by side, each with one item page, one
// tool page and, for the first three, a painting tool laying its colour, all drawn from the
// generated pictures where the stage's layout puts them.
#include "stages/makeup/makeup_layout.h"
#include "tests/tools/mockups/mockups.h"
#include "tests/tools/stage_brides.h"

#include <string>

using namespace assetTest;
namespace ml = makeupLayout;

bool writeMakeupMockup(const std::string& path) {
    PictureCache pictures;
    const BrideLook looks[] = {
        kResetLook,
        {6, 2, 4, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1},
        {9, 5, 10, 8, 7, 6, 4, 6, 10, 9, 5, 4, 5},
        {2, 3, 2, 1, 5, 8, 2, 3, 4, 3, 7, 7, 3},
        {1, 7, 6, 5, 9, 5, 7, 8, 7, 2, 2, 5, 6},
        {7, 10, 3, 9, 3, 10, 9, 5, 3, 5, 3, 10, 8},
        {4, 8, 5, 6, 4, 7, 3, 2, 6, 4, 4, 9, 9},
        {5, 9, 7, 10, 8, 4, 5, 9, 8, 7, 8, 8, 10},
        {3, 4, 8, 7, 6, 3, 10, 10, 9, 6, 9, 3, 7},
    };
    const int columns = int(std::size(looks));
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768 * columns, 1024);
    cairo_t* cr = cairo_create(sheet);
    for (int col = 0; col < columns; ++col) {
        const BrideLook& k = looks[col];
        auto draw = [&](const Placed& p) {
            if (cairo_surface_t* s = pictures.get(p.name)) drawInColumn(cr, col, s, p);
        };
        drawMakeupBride(cr, pictures, col, k);
        draw({"Mackup_SidePanel.png", ml::kSidePanel.x, ml::kSidePanel.y});
        // One item page of a category, stacked as the stage stacks it.
        const int category = 1 + (col * 3) % ml::kCategoryCount;
        const ml::ItemPage& page = ml::kItemPages[category].pages[0];
        double y = ml::kItemPageOrigin.y + page.startY;
        for (int i = 0; i < page.count; ++i) {
            const int item = page.items[i];
            const bool none = item == ml::noneItem(category);
            const std::string name = none ? ml::kCategories[category].noneThumb : ml::pictureName(ml::kCategories[category].thumbPattern, item);
            draw({name, ml::kThumbColumnX, y});
            y += pictures.height(name) + page.gap;
        }
        draw({"Mackup_Side_Prev.png", ml::kSidePrev.x, ml::kSidePrev.y});
        draw({"Mackup_SideNext.png", ml::kSideNext.x, ml::kSideNext.y});
        draw({ml::kFoldDownPicture, ml::kFoldButton.x, ml::kFoldButton.y});
        // The tool panel with one tool page.
        const float panelY = ml::kToolPanelY;
        draw({"Spa_Panel.png", ml::kToolTray.x, ml::kToolTray.y + panelY});
        const ml::ToolPage& tools = ml::kToolPages[1 + col % ml::kToolPageCount];
        for (int i = 0; i < tools.count; ++i) {
            const ml::ToolButtonPlace& b = ml::kToolButtons[tools.buttons[i]];
            if (tools.buttons[i] == ml::kLipstickButton)
                draw({ml::kLipstickShadePicture, b.position.x - pictures.width(b.picture) / 2.0 + ml::kLipstickShade.x,
                      b.position.y + panelY - pictures.height(b.picture) / 2.0 + ml::kLipstickShade.y});
            draw({b.picture, b.position.x, b.position.y + panelY});
        }
        // A painting tool in the hand, its colour landing on the cheek, the lid or the lips.
        if (col >= 1 && col <= ml::kPaintingToolCount) {
            const ml::PaintingTool& t = ml::kPaintingTools[col - 1];
            const double targetY[3] = {512, 652, 462}, targetX[3] = {296, 493, 391.5};
            const std::string name = col == 3 ? ml::pictureName(ml::kLipstickPattern, k.lips) : ml::kToolButtons[t.button].picture;
            draw({name, targetX[col - 1], targetY[col - 1] - t.dabRaise + t.copyRaise, t.anchor.x, t.anchor.y});
        }
        draw({"Spa_Next.png", ml::kToolNext.x, ml::kToolNext.y + panelY});
        draw({"Spa_Prev.png", ml::kToolPrev.x, ml::kToolPrev.y + panelY});
    }
    cairo_destroy(cr);
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}
