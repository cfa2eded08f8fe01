#pragma once
// The finale: the bride as the child made her, revealed on a stage with confetti and a music sting.
// She stands as dress-up left her, her hand and foot henna beside her as drawn on the mehndi halves.
// "Keep" puts the picture into the game's album (and hands it to the platform: the pictures folder
// on the desktop, a download on the web); back returns to the mehndi half it was opened from.
#include "app/routing.h"
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class Node;
class Sprite;
}  // namespace eng

class Finale : public ScreenLayer {
public:
    static eng::Scene* createScene();
    // The mehndi half that opens the finale names itself, so that back leads there again.
    static void openFrom(Route half);

    bool init() override;
    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

    // Keeps the picture as it shows now, without the buttons.
    void keepPicture();

private:
    void buildBride();
    void buildHenna();
    void buildConfetti();
    eng::Sprite* addSprite(const char* picture, eng::Vec2 at, eng::Node* parent);
    void goBack();

    ScreenFactors f_;
    eng::Size win_;
    eng::Node* picture_ = nullptr;  // everything the kept picture shows
    eng::Sprite* keepButton_ = nullptr;
    eng::Sprite* backButton_ = nullptr;
    bool kept_ = false;
    bool leaving_ = false;
};
