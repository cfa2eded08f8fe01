// The camera button that opens the finale, and the picture of the limb each half leaves for it.
#include "app/henna_snapshots.h"
#include "app/node_picture.h"
#include "app/route_data.h"
#include "engine/core/sprite.h"
#include "engine/render/render_texture.h"
#include "engine/services/audio.h"
#include "stages/finale/finale.h"
#include "stages/finale/finale_layout.h"
#include "stages/mehndi/mehndi_half.h"

void MehndiHalf::buildCamera() {
    camera_ = addSprite("camera_button.png", finaleLayout::kCameraButton, finaleLayout::kCameraZ);
}

bool MehndiHalf::tapCamera(eng::Vec2 point) {
    if (!isHit(camera_, point) || !isTouchOn()) return false;
    // Where the pictures come apart (the web page's packs), the finale waits until the dress-up's and
    // the mehndi's have all come: the camera takes the tap and does nothing before.
    if (routeDataProgress(Route::Finale) < 1) return true;
    eng::Audio::instance().playEffect("tap.mp3");
    setTouchOff();
    keepHenna();
    Finale::openFrom(&half_ == &mehndiLayout::kHand ? Route::HandMahendi : Route::Lag_Mahendi);
    replaceSceneWith(Route::Finale);
    return true;
}

// The limb as it shows now (skin, the design layer, the reveal canvas over it and the shading,
// without the cone), cut to the limb's box.
void MehndiHalf::keepHenna() {
    const eng::Ptr<eng::Texture> whole =
        drawNodes({limb_, design_, static_cast<eng::Node*>(canvas_.node()), shadow_}, win_, int(win_.width), int(win_.height));
    if (!whole) return;
    keepHennaSnapshot(&half_ == &mehndiLayout::kHand ? HennaLimb::Hand : HennaLimb::Leg,
                      croppedPicture(*whole, limb_->getBoundingBox()));
}
