#pragma once
// The album: the pictures kept from the finale, newest first, in a grid of six by four. A tap on one
// shows it large; the small bin beside it asks once more (yes / no) before the picture is removed.
// Back (the button or the back key) closes what is open: the question, the large picture, then the
// album itself for the title.
#include <vector>

#include "app/album_store.h"
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class AlbumScreen : public ScreenLayer {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;

    static eng::Scene* createScene();
    bool init() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

private:
    struct Shown {
        AlbumStore::Picture picture;
        eng::Sprite* sprite = nullptr;
    };
    void buildGrid();
    void openLarge(size_t index);
    void closeLarge();
    void ask(bool open);
    void removeOpen();
    void back();
    eng::Sprite* addSprite(const char* picture, eng::Vec2 at, int z, eng::Node* parent);

    ScreenFactors f_;
    eng::Size win_;
    AlbumStore store_{AlbumStore::ofDataFolder()};
    eng::Node* grid_ = nullptr;
    std::vector<Shown> shown_;
    eng::Sprite* backButton_ = nullptr;

    // The large view over the grid, and its question.
    eng::Node* large_ = nullptr;
    size_t openIndex_ = 0;
    eng::Sprite* bin_ = nullptr;
    eng::Sprite* yes_ = nullptr;
    eng::Sprite* no_ = nullptr;
};
