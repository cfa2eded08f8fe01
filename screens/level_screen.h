#pragma once
// The stage select: one stage picture at a time in the middle, arrows slide between the stages of
// the stage table, a tap on the centred picture opens that stage, home leads back to the title.
#include <vector>

#include "app/control_opacity.h"
#include "app/screen_factors.h"
#include "app/screen_layer.h"

namespace eng {
class Sprite;
}  // namespace eng

class LevelScreen : public ScreenLayer {
public:

    static eng::Scene* createScene();
    bool init() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

    // Puts the saved look back to its starting values.
    static void reset();
    // Slides the picture of `Current_level` to the middle and pops its caption.
    void SetThumb();
    // Opens the stage of `Current_level`, 0.61 s after its picture was tapped.
    void Go_to_play(float dt);
    // Back to the title, 0.6 s after home was tapped.
    void MoveNext(float dt);

private:
    void buildItems();
    // Asks for the pictures of the stage shown now and of the one after it, to be decoded while
    // this screen shows.
    void preloadShownStage();
    // The picture of stage `level` (1 to the stage count), or nullptr outside that range.
    eng::Sprite* picture(int level) const;
    bool arrowsIdle() const;
    void showNext();
    void showPrevious();
    void pickCurrentStage();
    void goHome();

    ScreenFactors f_;
    eng::Size win_;
    eng::Sprite* iconAdPlaceholder_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* background_ = nullptr;
    std::vector<eng::Sprite*> pictures_;
    eng::Sprite* previousArrow_ = nullptr;
    eng::Sprite* nextArrow_ = nullptr;
    eng::Sprite* homeButton_ = nullptr;
    eng::Sprite* channelButton_ = nullptr;
};
