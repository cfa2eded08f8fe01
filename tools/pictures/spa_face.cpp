// The close-up bride of the spa, one picture per layer. Every layer is cut from
// the one bride model around the position the stage places it at, so that the
// layers lie in register with each other.
#include "tools/bride_model.h"
#include "tools/pictures/spa_groups.h"

namespace art {

namespace {

struct Layer {
    const char* name;
    bride::Part part;
    bride::Placement place;
};

// Positions are where the stage puts each sprite; sizes hold the part's drawing.
const Layer kLayers[] = {
    {"SpaChar_Eyeback.png", bride::Part::EyeWhites, {386.5, 633.8, 310, 90}},
    {"SpaChar_Eyeball.png", bride::Part::Irises, {383, 631.8, 310, 90}},
    // The body reaches from above the forehead to below the bottom of the screen.
    {"Character_body.png", bride::Part::BareBody, {391.99, 304.34, 620, 1012}},
    {"SpaChar_EyeLiner.png", bride::Part::EyeLiner, {385.5, 634.28, 330, 96}},
    {"SpaChar_Eyelash.png", bride::Part::Lashes, {385, 644.28, 330, 80}},
    {"Spa_eyeclose.png", bride::Part::ClosedLids, {383, 638.29, 330, 110}},
    {"SpaChar_eyebrow.png", bride::Part::Brows, {384, 675.73, 310, 72}},
    {"SpaChar_Lip.png", bride::Part::Lips, {385.5, 462.08, 110, 70}},
    // Tall enough to hold the crown of the hair; the face is cut out of it.
    {"SpaChar_Hair.png", bride::Part::HairFrame, {382, 752.6, 470, 320}},
};

}  // namespace

void spaFace(kit::AssetWriter& out) {
    for (const Layer& layer : kLayers) bride::renderPart(layer.part, {}, layer.place).save(out, layer.name);
}

}  // namespace art
