/*
 * Builds a scene of the dressed bride, her hennaed hand and leg and falling confetti, and lets the
 * player save it as a picture. What the saved picture shows hangs under picture_, while the
 * buttons and the flash hang on the layer itself, so keepPicture() can draw picture_ alone. Places
 * are in design units and f_ turns them into window units, so init() fills f_ before it calls the
 * build methods. Taps are guarded by kept_ and leaving_, so saving and going back each happen once
 * a visit.
 */
#include "stages/finale/finale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/album_store.h"
#include "app/control_opacity.h"
#include "app/henna_snapshots.h"
#include "app/kept_picture_sink.h"
#include "app/node_picture.h"
#include "engine/actions/actions.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/render/png_writer.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "engine/services/random.h"
#include "platform/analytics.h"
#include "stages/dressup/dressed_bride.h"
#include "stages/finale/finale_layout.h"
#include "stages/mehndi/mehndi_layout.h"

using namespace finaleLayout;

namespace {

// Lives outside the class because createScene() takes no argument. openFrom() sets it before the
// player can go back, and the value stays until the next call.
Route returnHalf = Route::HandMahendi;

}  // namespace

eng::Scene* Finale::createScene() { return createSceneWithLayer<Finale>(); }

void Finale::openFrom(Route half) { returnHalf = half; }

bool Finale::init() {
    if (!eng::Layer::init()) return false;
    f_ = ScreenFactors::current();
    win_ = eng::Director::instance().getWinSize();
    platform::analytics::setCurrentScreen("FinaleView");

    picture_ = eng::Node::create();
    addChild(picture_, 0);
    eng::Sprite* backdrop = eng::Sprite::create("finale_backdrop.png");
    backdrop->setPosition(win_.width / 2, win_.height / 2);
    backdrop->setScale(f_.sx, f_.sy);
    picture_->addChild(backdrop, 0);
    buildBride();
    buildHenna();
    buildConfetti();

    keepButton_ = addSprite("keep_button.png", kKeepButton, this);
    keepButton_->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(0.6, f_.m * 1.08f),
        eng::ScaleTo::create(0.6, f_.m),
        eng::DelayTime::create(0.8),
    })));
    backButton_ = addSprite("finale_back.png", kBackButton, this);

    eng::Audio::instance().playEffect("finale_sting.mp3");
    registerListeners(/*swallowTouches=*/true);
    return true;
}

// The place is scaled on each axis but the size by the single factor f_.m, so a picture keeps its
// shape on a window of other proportions.
eng::Sprite* Finale::addSprite(const char* picture, eng::Vec2 at, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at.x * f_.sx, at.y * f_.sy);
    sprite->setScale(f_.m);
    parent->addChild(sprite, 1);
    return sprite;
}

void Finale::buildBride() {
    // Dress-up's bride, in her own layer so that she can stand left of the middle, a little smaller.
    eng::Node* bride = eng::Node::create();
    bride->setPosition(kBrideShift.x * f_.sx, kBrideShift.y * f_.sy);
    // The scale acts about the layer's origin and the shift comes on top: a part that dress-up
    // puts at x 384 stands at 384 * 0.86 - 150, about 180 design units.
    bride->setScale(kBrideScale);
    picture_->addChild(bride, 1);
    addDressedBride(bride, savedBrideLook(), f_);
    // She greets the child with a little hop once the curtain is up.
    bride->runAction(eng::Sequence::create({eng::DelayTime::create(0.4),
                                            eng::JumpBy::create(0.6, {0, 0}, 18 * f_.sy, 1)}));
}

void Finale::buildHenna() {
    struct Limb {
        HennaLimb which;
        const mehndiLayout::Half& half;
        HennaCard card;
    };
    const Limb limbs[] = {{HennaLimb::Hand, mehndiLayout::kHand, kHandCard}, {HennaLimb::Leg, mehndiLayout::kLeg, kLegCard}};
    for (const Limb& limb : limbs) {
        const HennaCard& c = limb.card;
        const mehndiLayout::Look& look = limb.half.look;
        // Maps a stage point to the card in design units, then to the window. On the leg's card
        // the stage point (386, 690) is 100 above the point shown, 36 after scaling, and lands at
        // (640, 388) before f_ is applied.
        const auto onWindow = [&](eng::Vec2 onStage) {
            const eng::Vec2 p = onCard(c, onStage);
            return eng::Vec2{p.x * f_.sx, p.y * f_.sy};
        };
        eng::Sprite* card = addSprite("album_frame.png", c.at, picture_);
        // Replaces the scale addSprite() gave: dividing by the picture's own size makes the frame
        // fill the card exactly.
        card->setScale(c.size.width / card->getContentSize().width * f_.sx, c.size.height / card->getContentSize().height * f_.sy);
        if (eng::Texture* drawn = hennaSnapshot(limb.which)) {
            // The limb as the child left it, already at the window's scale: the part of its picture
            // that was on the window, which a limb taller than the window is cut to.
            const eng::Vec2 half{look.limbSize.width / 2, look.limbSize.height / 2};
            const eng::Vec2 low = look.limbAt - half, high = look.limbAt + half;
            // When only one side is cut, the middle of what is left is not the limb's own. A limb
            // 1000 tall centred at y 400 spans -100 to 900, is cut to 0 to 900, and has its middle
            // at 450.
            const eng::Vec2 kept{(std::max(0.0f, low.x) + std::min(win_.width / f_.sx, high.x)) / 2,
                                 (std::max(0.0f, low.y) + std::min(win_.height / f_.sy, high.y)) / 2};
            eng::Sprite* henna = eng::Sprite::createWithTexture(drawn);
            henna->setPosition(onWindow(kept));
            henna->setScale(c.scale);
            picture_->addChild(henna, 2);
            continue;
        }
        // A half not visited since the bride was started shows its limb with its last design whole,
        // as the half itself would open.
        const int design = *limb.half.savedDesign;
        const auto part = [&](const std::string& name, eng::Vec2 onStage, int z) {
            eng::Sprite* sprite = eng::Sprite::create(name);
            sprite->setPosition(onWindow(onStage));
            sprite->setScale(f_.sx * c.scale, f_.sy * c.scale);
            picture_->addChild(sprite, z);
        };
        part(look.limb, look.limbAt, 2);
        // Below 1 there is no design to show. The design shares the limb's z and lies over it by
        // being added later; the shadow goes over both.
        if (design >= 1) part(mehndiLayout::numbered(look.design, design), look.designAt, 2);
        part(look.shadow, look.limbAt, 3);
    }
}

void Finale::buildConfetti() {
    auto& random = eng::Random::stream(eng::RandomStream::Finale);
    for (int k = 0; k < kConfettiPieces; ++k) {
        const std::string name = "finale_confetti" + std::to_string(1 + k % kConfettiPictures) + ".png";
        eng::Sprite* piece = eng::Sprite::create(name);
        const float x = random.range(10, 758) * f_.sx;
        const float top = (1040 + random.range(0, 60)) * f_.sy;
        // The first fall starts part-way down, so that confetti is everywhere from the first frame.
        const float start = random.range(200, 1100) * f_.sy;
        const float fall = random.range(kConfettiFallMin, kConfettiFallMax);
        const float turn = random.range(-540, 540);
        const float drift = random.range(-60, 60) * f_.sx;
        piece->setPosition(x, start);
        piece->setScale(f_.m * random.range(0.7f, 1.2f));
        piece->setRotation(random.range(0, 360));
        picture_->addChild(piece, 5);
        // The share of a full fall that is left from the start height, so the piece drops at the
        // same speed as in later rounds. With fall 3, top 1060, start 500 and f_.sy 1 it is 3 *
        // 540 / 1100, about 1.5 s.
        const float first = fall * (start + 40 * f_.sy) / (top + 40 * f_.sy);
        piece->runAction(eng::Sequence::create({
            eng::Spawn::create({eng::MoveTo::create(first, {x + drift, -40 * f_.sy}), eng::RotateBy::create(first, turn)}),
            eng::CallFunc::create([piece, x, top, fall, turn, drift, bottom = -40 * f_.sy] {
                // Begins once the first fall has ended out of sight below the bottom edge. Place
                // puts the piece back at its own x, so the drift does not add up from round to
                // round.
                piece->runAction(eng::RepeatForever::create(eng::Sequence::create({
                    eng::Place::create({x, top}),
                    eng::Spawn::create({eng::MoveTo::create(fall, {x + drift, bottom}), eng::RotateBy::create(fall, turn)}),
                })));
            }),
        }));
    }
}

bool Finale::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    if (leaving_) return true;
    if (isHit(keepButton_, p) && !kept_) {
        keepPicture();
    } else if (isHit(backButton_, p)) {
        goBack();
    }
    return true;
}

void Finale::onKeyReleased(eng::KeyCode key, int /*platformCode*/) {
    if (key == eng::KeyCode::Back && !leaving_) goBack();
}

void Finale::goBack() {
    // Set first, so that a touch or key arriving before the scene is gone does not replace it a
    // second time.
    leaving_ = true;
    eng::Audio::instance().playEffect("tap.mp3");
    replaceSceneWith(returnHalf);
}

void Finale::keepPicture() {
    kept_ = true;
    eng::Audio::instance().playEffect("tap_sound.mp3");
    keepButton_->stopAllActions();
    keepButton_->setScale(f_.m);
    keepButton_->setOpacity(opacity::kDisabled);

    // The album's picture fits its box, keeping the shape; the platform's copy is the whole window,
    // handed over once the album has its own (the web page then saves the album to the browser).
    const float fit = std::min({1.0f, kAlbumPicture.width / win_.width, kAlbumPicture.height / win_.height});
    // The 1 in fit keeps a small window from being enlarged. A window of 768 by 1024 gives 0.625
    // and a picture of 480 by 640; one of 1080 by 1920 is bound by its height, 1/3, and gives 360
    // by 640.
    const eng::Ptr<eng::Texture> small =
        drawNodes({picture_}, win_, std::max(1, int(std::lround(win_.width * fit))), std::max(1, int(std::lround(win_.height * fit))));
    std::string error = "it cannot be drawn";
    const std::optional<AlbumStore::Picture> kept =
        small ? AlbumStore::ofDataFolder().keep(eng::encodePng(*small), error) : std::nullopt;
    if (kept) eng::debugLog("album kept %s", kept->file.c_str());
    else eng::debugLog("album cannot keep the picture: %s", error.c_str());
    const eng::Ptr<eng::Texture> whole = drawNodes({picture_}, win_, int(win_.width), int(win_.height));
    if (whole) offerKeptPicture(eng::encodePng(*whole));

    // A camera's flash over the screen, outside the picture.
    eng::LayerColor* flash = eng::LayerColor::create({255, 255, 255, 255});
    // Added after both pictures are drawn, above the buttons; it removes itself when the 0.4 s
    // fade is over.
    addChild(flash, 50);
    flash->runAction(eng::Sequence::create({eng::FadeOut::create(0.4), eng::RemoveSelf::create()}));
}
