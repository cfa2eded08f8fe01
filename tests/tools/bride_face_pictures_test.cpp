// The happy bride's face at every scale: each stage's closed lids cover her open eyes and stay on
// them, and every mouth picture smiles (its corners stand above its middle).
#include "tests/tools/stage_pictures.h"

#include "app/saved_look.h"
#include "stages/dressup/dressup_layout.h"
#include "stages/makeup/makeup_layout.h"
#include "stages/spa/spa_layout.h"
#include "tools/full_length_bride.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

using namespace assetTest;

namespace {

namespace ml = makeupLayout;
namespace dl = dressupLayout;

Placed at(const char* name, double x, double y) { return {name, x, y}; }

// One stage's bride: her closed lids, the face layer the eyes open through, the whites beneath,
// and the frame that maps the close-up model into the stage.
struct Eyes {
    const char* stage;
    Placed lids, face, whites;
    bride::Frame frame;
};
const Eyes kStages[] = {
    {"spa", at(spaLayout::kClosedEyes.picture, spaLayout::kClosedEyes.at.x, spaLayout::kClosedEyes.at.y),
     at(spaLayout::kBody.picture, spaLayout::kBody.at.x, spaLayout::kBody.at.y),
     at(spaLayout::kEyeBacks.picture, spaLayout::kEyeBacks.at.x, spaLayout::kEyeBacks.at.y), {}},
    {"makeup", at(ml::kClosedLidsPicture, ml::kClosedLids.x, ml::kClosedLids.y),
     at(ml::kBodyPicture, ml::kLayers[ml::kBodyLayer].position.x, ml::kLayers[ml::kBodyLayer].position.y),
     at(ml::kEyeBackPicture, ml::kLayers[ml::kEyeBackLayer].position.x, ml::kLayers[ml::kEyeBackLayer].position.y),
     {1, ml::kBrideOffset.x, ml::kBrideOffset.y}},
    {"dress-up", at(dl::kClosedLidsPicture, dl::kClosedLids.x, dl::kClosedLids.y),
     at("dressup_face.png", dl::kFace.position.x, dl::kFace.position.y),
     at("dressupEye_back.png", dl::kEyeBacking.position.x, dl::kEyeBacking.position.y), full_length::kHeadFrame},
};

// Opaque extent of a picture's column, as picture rows (0 at the top); false when it is empty.
bool columnExtent(cairo_surface_t* s, int x, int& top, int& bottom) {
    const int h = cairo_image_surface_get_height(s), stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    top = -1;
    for (int y = 0; y < h; ++y) {
        uint32_t v;
        std::memcpy(&v, data + y * stride + x * 4, 4);
        if ((v >> 24) < 128) continue;
        if (top < 0) top = y;
        bottom = y;
    }
    return top >= 0;
}

}  // namespace

TEST(BrideFacePictures, ClosedLidsCoverEveryOpenEyeAndStayInsideTheEyeBoxes) {
    PictureCache pictures;
    for (const Eyes& e : kStages) {
        cairo_surface_t* lids = pictures.get(e.lids.name);
        cairo_surface_t* face = pictures.get(e.face.name);
        cairo_surface_t* whites = pictures.get(e.whites.name);
        ASSERT_TRUE(lids && face && whites) << e.stage;
        const double s = e.frame.scale, pixel = 1;
        size_t open = 0, uncovered = 0, astray = 0;
        for (double y = e.frame.y(560) + 0.5; y < e.frame.y(720); y += pixel)
            for (double x = e.frame.x(200) + 0.5; x < e.frame.x(570); x += pixel) {
                // The eye box: the eye opening with its lids and lashes, around each eye centre; the
                // opening itself lies well inside it, clear of the hair beside the face.
                bool inBox = false, nearOpening = false;
                for (double ex : bride::kEyeCentreX) {
                    const double dx = (x - e.frame.x(ex)) / s, dy = (y - e.frame.y(bride::joints::kEyeY)) / s;
                    inBox |= dx > -58 && dx < 58 && dy > -34 && dy < 44;
                    nearOpening |= dx > -48 && dx < 48 && dy > -30 && dy < 36;
                }
                const int lid = alphaAt(lids, e.lids, x, y);
                if (nearOpening && alphaAt(face, e.face, x, y) < 128 && alphaAt(whites, e.whites, x, y) > 200) {
                    ++open;
                    uncovered += lid < 230;
                }
                astray += lid > 16 && !inBox;
            }
        EXPECT_GT(double(open), 2000 * s * s) << e.stage << ": the face should leave both eyes open";
        EXPECT_EQ(uncovered, 0u) << e.stage << ": the closed lids leave parts of the open eyes showing";
        EXPECT_EQ(astray, 0u) << e.stage << ": the closed lids reach outside the eye boxes";
    }
}

TEST(BrideFacePictures, EveryMouthSmilesWithItsCornersAboveItsMiddle) {
    struct Mouths {
        const char* pattern;  // "%d" for the shades
        int shades;
        double scale;         // of the close-up model in the picture
    };
    const Mouths kMouths[] = {{spaLayout::kLips.picture, 0, 1},
                              {lookRow(LookPart::Lipstick).makeupLayer, lookRow(LookPart::Lipstick).itemCount, 1},
                              {lookRow(LookPart::Lipstick).dressupLayer, lookRow(LookPart::Lipstick).itemCount,
                               full_length::kHeadFrame.scale}};
    PictureCache pictures;
    for (const Mouths& m : kMouths)
        for (int shade = m.shades ? 1 : 0; shade <= m.shades; ++shade) {
            const std::string name = m.shades ? ml::pictureName(m.pattern, shade) : m.pattern;
            cairo_surface_t* s = pictures.get(name);
            ASSERT_NE(s, nullptr) << name;
            cairo_surface_flush(s);
            const int w = cairo_image_surface_get_width(s);
            int left = -1, right = -1, top = 0, bottom = 0;
            for (int x = 0; x < w; ++x)
                if (columnExtent(s, x, top, bottom)) {
                    if (left < 0) left = x;
                    right = x;
                }
            ASSERT_GT(right - left, 60 * m.scale) << name << " holds no mouth";
            // Corners: the middle of the outermost columns; the middle: of the centre column.
            auto middleOf = [&](int x) {
                columnExtent(s, x, top, bottom);
                return (top + bottom) / 2.0;
            };
            const double corners = (middleOf(left + 1) + middleOf(right - 1)) / 2, middle = middleOf((left + right) / 2);
            EXPECT_GT(middle - corners, 8 * m.scale) << name << ": the corners are not lifted in a smile";
        }
}
