/*
 * Builds the album from the stored pictures and moves between three states: the grid, one large
 * picture, and the remove question over it. There is no separate state variable: large_ being
 * non-null means a picture is open, and yes_ being visible means the question is showing. Touches
 * and the back key both branch on these two, so yes_, no_ and bin_ may be read only while large_
 * is set. Removing a picture closes the large view first and then rebuilds the grid from the
 * store.
 */
#include "screens/album_screen.h"

#include <algorithm>

#include "app/routing.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/services/audio.h"
#include "engine/services/event_log.h"
#include "platform/analytics.h"

namespace {

// Design units: the grid's first cell, the step between cells, the box a picture fits in.
constexpr eng::Vec2 kFirstCell{84, 790};
constexpr eng::Vec2 kCellStep{120, 176};
constexpr eng::Size kCellPicture{116, 156};
constexpr eng::Vec2 kBack{70, 954};
// The large view.
constexpr eng::Vec2 kLargeAt{384, 540};
constexpr eng::Size kLargeBox{540, 720};
constexpr eng::Vec2 kBin{660, 150};
constexpr eng::Vec2 kYes{250, 110};
constexpr eng::Vec2 kNo{518, 110};
constexpr int kLargeZ = 50;

// The text goes through "%s" so that a percent sign in a message is not read as a format.
void logLine(const std::string& line) { eng::debugLog("%s", line.c_str()); }

}  // namespace

eng::Scene* AlbumScreen::createScene() { return createSceneWithLayer<AlbumScreen>(); }

bool AlbumScreen::init() {
    if (!eng::Layer::init()) return false;
    f_ = ScreenFactors::current();
    win_ = eng::Director::instance().getWinSize();
    platform::analytics::setCurrentScreen("AlbumView");

    eng::Sprite* backdrop = eng::Sprite::create("album_backdrop.png");
    backdrop->setPosition(win_.width / 2, win_.height / 2);
    backdrop->setScale(f_.sx, f_.sy);
    addChild(backdrop, 0);
    backButton_ = addSprite("finale_back.png", kBack, 10, this);
    buildGrid();
    registerListeners(/*swallowTouches=*/true);
    return true;
}

// The position stretches with each screen axis, while the single factor m scales width and height
// alike, so the picture keeps its proportions.
eng::Sprite* AlbumScreen::addSprite(const char* picture, eng::Vec2 at, int z, eng::Node* parent) {
    eng::Sprite* sprite = eng::Sprite::create(picture);
    sprite->setPosition(at.x * f_.sx, at.y * f_.sy);
    sprite->setScale(f_.m);
    parent->addChild(sprite, z);
    return sprite;
}

// Can run again at any time after init: the old grid node goes with its sprites, and shown_ is
// emptied with it because its entries point at them.
void AlbumScreen::buildGrid() {
    if (grid_) grid_->removeFromParent();
    grid_ = eng::Node::create();
    addChild(grid_, 1);
    shown_.clear();

    std::vector<AlbumStore::Picture> pictures = store_.pictures(&logLine);
    std::reverse(pictures.begin(), pictures.end());  // newest first
    for (const AlbumStore::Picture& p : pictures) {
        // Counts only pictures that loaded, so an unreadable one leaves no gap and an older one
        // takes its cell; beyond 24 the rest stay hidden.
        if (shown_.size() == size_t(kColumns * kRows)) break;
        eng::Ptr<eng::Texture> texture = store_.load(p, &logLine);
        if (!texture) continue;
        const size_t n = shown_.size();
        // Cells fill left to right, then downwards: n = 8 is column 2, row 1, at 84 + 240 = 324
        // and 790 - 176 = 614.
        const eng::Vec2 at{kFirstCell.x + kCellStep.x * float(n % kColumns), kFirstCell.y - kCellStep.y * float(n / kColumns)};
        addSprite("album_frame.png", at, 0, grid_);
        eng::Sprite* sprite = eng::Sprite::createWithTexture(texture.get());
        sprite->setPosition(at.x * f_.sx, at.y * f_.sy);
        // The smaller ratio makes the whole picture fit: 580 x 624 gives min(0.2, 0.25) = 0.2,
        // drawn 116 x 124.8 before m.
        const float fit = std::min(kCellPicture.width / float(texture->width()), kCellPicture.height / float(texture->height()));
        sprite->setScale(fit * f_.m);
        grid_->addChild(sprite, 1);
        shown_.push_back({p, sprite});
    }
    // An empty album shows the camera, faded: pictures come from there.
    if (shown_.empty()) addSprite("camera_button.png", {384, 540}, 0, grid_)->setOpacity(110);
}

bool AlbumScreen::onTouchBegan(eng::Touch* touch) {
    const eng::Vec2 p = takeTouchPoint(touch);
    auto& audio = eng::Audio::instance();
    if (large_) {
        // While the question shows, a tap outside both answers changes nothing; without it, a tap
        // anywhere but the bin closes the picture.
        if (yes_->isVisible()) {
            if (isHit(yes_, p)) removeOpen();
            else if (isHit(no_, p)) ask(false);
        } else if (isHit(bin_, p)) {
            ask(true);
        } else {
            closeLarge();
        }
        audio.playEffect("tap.mp3");
        return true;
    }
    if (isHit(backButton_, p)) {
        back();
        return true;
    }
    for (size_t i = 0; i < shown_.size(); ++i) {
        if (isHit(shown_[i].sprite, p)) {
            audio.playEffect("tap.mp3");
            openLarge(i);
            break;
        }
    }
    return true;
}

void AlbumScreen::openLarge(size_t index) {
    openIndex_ = index;
    large_ = eng::LayerColor::create({40, 20, 30, 200});
    addChild(large_, kLargeZ);
    eng::Sprite* grid = shown_[index].sprite;
    eng::Sprite* picture = eng::Sprite::createWithTexture(grid->getTexture());
    const eng::Size size = grid->getTexture()->size();
    picture->setPosition(kLargeAt.x * f_.sx, kLargeAt.y * f_.sy);
    picture->setScale(std::min(kLargeBox.width / size.width, kLargeBox.height / size.height) * f_.m);
    large_->addChild(picture, 0);
    bin_ = addSprite("album_bin.png", kBin, 1, large_);
    yes_ = addSprite("album_yes.png", kYes, 1, large_);
    no_ = addSprite("album_no.png", kNo, 1, large_);
    ask(false);
    eng::debugLog("album shows %s", shown_[index].picture.file.c_str());
}

// The picture and the three buttons are children of large_ and leave with it.
void AlbumScreen::closeLarge() {
    large_->removeFromParent();
    large_ = nullptr;
}

void AlbumScreen::ask(bool open) {
    bin_->setVisible(!open);
    yes_->setVisible(open);
    no_->setVisible(open);
}

void AlbumScreen::removeOpen() {
    const AlbumStore::Picture picture = shown_[openIndex_].picture;
    closeLarge();
    if (store_.remove(picture)) eng::debugLog("album removed %s", picture.file.c_str());
    // Rebuilt even when the removal failed, so the grid follows what the store holds.
    buildGrid();
}

// Undoes one step per call: question, large picture, then the album.
void AlbumScreen::back() {
    eng::Audio::instance().playEffect("tap.mp3");
    if (large_) {
        if (yes_->isVisible()) ask(false);
        else closeLarge();
        return;
    }
    replaceSceneWith(Route::Title);
}

void AlbumScreen::onKeyReleased(eng::KeyCode key, int /*platformCode*/) {
    if (key == eng::KeyCode::Back) back();
}
