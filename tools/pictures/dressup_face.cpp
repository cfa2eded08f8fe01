// The full-length bride's face and what lies behind it (the whites of her eyes and her own hair),
// cut around the places the stage puts them at, from the same model as the close-up bride.
#include "stages/dressup/dressup_layout.h"
#include "tools/full_length_bride.h"
#include "tools/kit/picture.h"
#include "tools/pictures/dressup_groups.h"

namespace art {

namespace {

bride::Placement around(const dressupLayout::BrideLayer& layer, int w, int h) {
    return {layer.position.x, layer.position.y, w, h};
}

}  // namespace

void dressupFace(kit::AssetWriter& out) {
    {
        kit::Picture pic(140, 220);
        full_length::drawFace(pic.cr(), {{}, around(dressupLayout::kFace, 140, 220)});
        pic.save(out, "dressup_face.png");
    }
    // The closed lids of a blink: the close-up closed eyes through the full-length head frame.
    bride::renderPart(bride::Part::ClosedLids, full_length::kHeadFrame,
                      {dressupLayout::kClosedLids.x, dressupLayout::kClosedLids.y, 114, 40})
        .save(out, dressupLayout::kClosedLidsPicture);
    {
        // Tall enough for her own hair to reach her shoulders, as it does in the close-up.
        constexpr int kW = 180, kH = 280;
        kit::Picture pic(kW, kH);
        full_length::drawBehindFace(pic.cr(), {{}, around(dressupLayout::kEyeBacking, kW, kH)});
        pic.save(out, "dressupEye_back.png");
    }
}

}  // namespace art
