// The spa's mock-up: three moments of the stage side by side (the dirty face with the first page,
// a mask on with tools in the air, the cucumbers and the steamer), drawn from the generated
// pictures where the stage's layout puts them.
#include "tests/tools/mockups/mockups.h"
#include "tests/tools/spa_placed.h"
#include "tests/tools/stage_pictures.h"

#include <string>

using namespace assetTest;
using namespace spaPlaced;

// Paints three 768-unit columns onto one sheet, back to front, so the order of the draw calls
// decides what covers what: face, blemishes, mask, tray, thumbnails, then the tools in the air.
// The column number alone picks the moment shown. The result tells only whether the PNG was
// written: a picture the cache cannot supply is skipped and leaves a gap, while the function can
// still return true.
bool writeSpaMockup(const std::string& path) {
    PictureCache pictures;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 768 * 3, 1024);
    cairo_t* cr = cairo_create(sheet);
    auto draw = [&](int column, const Placed& p) {
        if (cairo_surface_t* s = pictures.get(p.name)) drawInColumn(cr, column, s, p);
    };
    const char* pimplePictures[3] = {"Spa_pimpal1.png", "Spa_pimpal2.png", "Spa_pimpal3.png"};
    for (int col = 0; col < 3; ++col) {
        const bool closed = col == 1;
        draw(col, at("Spa_BG.png", 384, 512));
        // The eye pictures go down before the body, which is painted over them; liner and brows
        // then lie on top of the body.
        for (const Placed& p : {kEyeBack, kEyeBall, kBody, kLiner, kBrows}) draw(col, p);
        if (col == 0)
            for (const Placed& d : kDirt) draw(col, d);
        // The first two moments keep pimples, stray hairs and both marks; in the second the mask
        // is later painted over them. The third shows the face without them.
        if (col < 2) {
            for (int i = 0; i < 10; ++i) draw(col, at(pimplePictures[i % 3], kPimples[i]));
            for (int i = 0; i < 10; ++i) {
                // The side changes at the sixth hair but the picture number runs on: i = 4 gives
                // Spa_left_eybro1.png and i = 5 gives Spa_right_eybro2.png.
                const std::string n = std::string(i < 5 ? "Spa_left_eybro" : "Spa_right_eybro") + std::to_string(1 + i % 4) + ".png";
                draw(col, at(n.c_str(), kHairs[i]));
            }
            draw(col, at(spaLayout::kLeftMark));
            draw(col, at(spaLayout::kRightMark));
        }
        draw(col, kHair);
        draw(col, kLips);
        if (!closed) draw(col, kLashes);
        if (closed) draw(col, kClosed);
        if (col == 1) draw(col, kMasks[3]);
        if (col == 2) draw(col, kMasks[0]);
        // The tray with one page of thumbnails and its buttons.
        draw(col, at(spaLayout::kPanelPicture.picture, 383, kPanelY));
        namespace L = spaLayout;
        // Thumbnail places are relative to the tray, so kPanelY lifts them into stage height; x
        // needs no shift.
        auto thumb = [&](const char* n, L::Place p) { draw(col, at(n, p.x, p.y + kPanelY)); };
        if (col == 0) {
            thumb("Soap_Thumb1.png", L::kSoapThumbAt);
            thumb("Shower_Thumb.png", L::kShowerThumbAt);
            thumb("Spa_Towel_Thumb.png", L::kTowelThumbAt);
        } else if (col == 1) {
            thumb("Spa_Plate_EyeDut.png", L::kEyePadPlateThumbAt);
            thumb("Spa_panel_Left_eye.png", L::kLeftEyePadThumbAt);
            thumb("Spa_panel_Right_eye.png", L::kRightEyePadThumbAt);
            thumb("Spa_Twizzer_Thumb.png", L::kTweezersThumbAt);
            thumb("Pimpl_Thumb.png", L::kPimpleToolThumbAt);
        } else {
            thumb("Spa_Plate.png", L::kCucumberPlateThumbAt);
            // This page has its own x for each thumbnail but takes the height from the thumbnail's
            // general place.
            thumb("Spa_Panel_cucumber1.png", {L::kPageSixCucumberX[0], L::kCucumberThumbsAt[0].y});
            thumb("Spa_Panel_cucumber2.png", {L::kPageSixCucumberX[1], L::kCucumberThumbsAt[1].y});
            thumb("Spa_SteamerThumb.png", {L::kPageSixSteamerX, L::kSteamerThumbAt.y});
            thumb("Spa_Towel_Thumb.png", {L::kPageSixTowelX, L::kTowelThumbAt.y});
        }
        thumb("Spa_Next.png", L::kNextButton);
        thumb("Spa_Prev.png", L::kPrevButton);
        if (col == 1) {
            // Tools come after the tray and thumbnails so that they are never hidden behind them.
            draw(col, at("SoapUse.png", 470, 520));
            draw(col, {"Spa_Twizzer_use1.png", 420, 660, 0.8, 0.3});
            draw(col, {"Spa_UseBrush1.png", 620, 560, 0.5, 0.3});
            draw(col, {"Spa_Left_eyeUse.png", 287.16, 586.38, 0.5, 0.3});
        }
        if (col == 2) {
            draw(col, at("Spa_use_cucumber.png", spaLayout::kSliceRest[1]));
            draw(col, at("Spa_use_cucumber.png", spaLayout::kSliceRest[2]));
            draw(col, {"Spa_SteamerUse.png", 640, 420, 0.5, 0.3});
            draw(col, {"Pimple_Use.png", 600, 720, 0.8, 0.3});
            draw(col, {"Spa_Right_eyeUse.png", 110, 700, 0.5, 0.3});
            draw(col, {"Spa_Water_drop.png", 360.7, 548.44, 0.5, 0.5, 0.5});
            draw(col, {"Spa_Water_drop.png", 291.77, 769.77, 0.5, 0.5, 0.5});
            draw(col, at("ShowerUse.png", 110, 450));
        }
    }
    cairo_destroy(cr);
    // The surface must outlive the write, so its status is kept before the sheet is released. A
    // sheet cairo could not create also ends here as false, since cairo hands back an error
    // surface rather than null.
    const bool written = cairo_surface_write_to_png(sheet, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(sheet);
    return written;
}
