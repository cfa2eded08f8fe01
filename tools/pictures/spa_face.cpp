// The close-up bride of the spa, one picture per layer. Every layer is cut from
// the one bride model around the position the stage places it at, so that the
// layers lie in register with each other.
#include "stages/spa/spa_layout.h"
#include "tools/bride_model.h"
#include "tools/pictures/spa_groups.h"

namespace art {

namespace {

// Each layer's part of the model and the size that holds its drawing, around the place the stage
// puts it at.
struct Layer {
    const spaLayout::BrideLayer& layer;
    bride::Part part;
    int width, height;
};

const Layer kLayers[] = {
    {spaLayout::kEyeBacks, bride::Part::EyeWhites, 310, 90},
    {spaLayout::kEyeballs, bride::Part::Irises, 310, 90},
    // The body reaches from above the forehead to below the bottom of the screen.
    {spaLayout::kBody, bride::Part::BareBody, 620, 1012},
    {spaLayout::kEyeliner, bride::Part::EyeLiner, 330, 96},
    {spaLayout::kEyelashes, bride::Part::Lashes, 330, 80},
    {spaLayout::kClosedEyes, bride::Part::ClosedLids, 330, 110},
    {spaLayout::kEyebrows, bride::Part::Brows, 310, 72},
    {spaLayout::kLips, bride::Part::Lips, 110, 70},
    // Tall enough to hold the crown of the hair; the face is cut out of it.
    {spaLayout::kHair, bride::Part::HairFrame, 470, 320},
};

}  // namespace

void spaFace(kit::AssetWriter& out) {
    for (const Layer& l : kLayers)
        bride::renderPart(l.part, {}, {l.layer.at.x, l.layer.at.y, l.width, l.height}).save(out, l.layer.picture);
}

}  // namespace art
