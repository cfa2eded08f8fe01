#pragma once
// The spa stage: the bride's face is cleaned with tools taken from a six-page panel at the bottom
// (soap, shower and towel; three masks; eye pads, tweezers and pimple tool; cucumbers and steamer).
// Soap and masks are rubbed on through a window-sized reveal canvas over the face; coverage is
// counted on 45 invisible rub points. Two hint hands show the next step, and once every tool the
// pages ask for has been picked, a done button leads on to the between-stage loading screen.
//
// The class's methods are split by concern: spa.cpp builds the stage, spa_pages.cpp turns the tool
// pages and runs the hints, spa_tools.cpp picks tools up and puts them back, spa_reveal.cpp works
// soap and masks, spa_shower_towel.cpp the shower and towel, spa_eye_pads.cpp the eye pads,
// spa_tweezers_pimples.cpp the tweezers and pimple tool, spa_cucumbers.cpp the cucumber slices,
// spa_steamer.cpp the steamer, spa_completion.cpp the done button.
#include <array>

#include "app/screen_factors.h"
#include "app/screen_layer.h"
#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace eng {
class Layer;
class ParticleSystem;
class RenderTexture;
class Sprite;
}  // namespace eng
class Setting_panel;

class Spa : public ScreenLayer {
public:
    // What the finger holds.
    enum Tool {
        kNoTool = 0,
        kSoap = 1,
        kShower = 2,
        kTowel = 3,
        kBrush1 = 4,
        kBrush2 = 5,
        kBrush3 = 6,
        kTweezers = 7,
        kPimpleTool = 8,
        kCucumber1 = 9,
        kCucumber2 = 10,
        kSteamer = 11,
        kRightEyePad = 12,
        kLeftEyePad = 13,
    };
    static constexpr int kPimpleCount = 10;
    static constexpr int kHairCount = 10;
    static constexpr int kDropCount = 10;
    static constexpr int kRubPointCount = 45;
    static constexpr int kToolFlagCount = 20;
    // Rub points one stroke must touch to finish a soap or mask step.
    static constexpr int kRubPointsToFinish = 40;
    // The rub counter's mark of a step finished in the last stroke (the shower looks for it).
    static constexpr int kRubDone = 72;
    // Page buttons: 255 enabled, 150 disabled.
    static constexpr uint8_t kButtonEnabled = 255;
    static constexpr uint8_t kButtonDisabled = 150;

    static eng::Scene* createScene();
    bool init() override;
    ~Spa() override;

    bool onTouchBegan(eng::Touch* touch) override;
    void onTouchMoved(eng::Touch* touch) override;
    void onTouchEnded(eng::Touch* touch) override;
    void onKeyReleased(eng::KeyCode key, int platformCode) override;

    // Tool pages and hints.
    void Next_Tap();
    void Prev_Tap();
    void Reset();
    void StopTools();
    void ToolAction();
    void Hand_frm_Panle();
    void HandAction();
    void StopHand();
    void EyeBlink();
    // Snapshots the face into the reveal canvas and shows the selected tool's foam or mask.
    void Photo_Init();
    // Counts the picked tools; shows the done button when all are picked.
    void level_complite();
    // Leaves for the between-stage loading screen.
    void TapNextView();

    // Read-only views of the progress, for checks from outside.
    int toolPage() const { return toolPage_; }
    int hintStep() const { return hintStep_; }
    int stepPhase() const { return stepPhase_; }
    int selectedTool() const { return selectedTool_; }
    int pickedToolCount() const;

private:
    // --- build (spa.cpp) ---
    void buildFrame();
    void placeIconAd();
    void buildBride();
    void buildFaceDetails();
    void buildMasksAndCanvas();
    void buildTools();
    void buildDrops();
    void startDrips();
    void buildToolPanel();
    void buildRubPoints();
    eng::Sprite* addSprite(const char* picture, eng::Vec2 position, int zOrder, eng::Node* parent = nullptr);
    eng::Sprite* addCopyOf(eng::Sprite* original);

    // --- pages (spa_pages.cpp) ---
    void tapNextButton();
    void tapPreviousButton();
    void showPage(float enterX);
    void slidePageOut(float toX);
    void setDropsOpacity(uint8_t opacity);
    void raiseDrops();
    void clearRubTags();

    // --- tools (spa_tools.cpp) ---
    bool pickTool(int tool);
    int thumbnailToolAt(eng::Vec2 panelPoint) const;
    void closeEyes();
    void releaseTool();
    void returnSprite(eng::Node* sprite, eng::Node* thumbnail);
    void bringThumbnailBack(eng::Node* thumbnail);
    void stopLoopSound();
    void followFinger(eng::Vec2 point);
    eng::Sprite* toolSprite(int tool) const;
    eng::Sprite* toolThumbnail(int tool) const;
    int toolFlag(int tool) const;

    // --- soap and masks (spa_reveal.cpp) ---
    void rubSoap(eng::Touch* touch);
    void rubMask(eng::Touch* touch, int mask);
    eng::Vec2 stampAlong(eng::Vec2 c, eng::Vec2 p, eng::Vec2 offset);
    void countRubPoint(const eng::Node* probe, int mark, int& counter);
    void updateRubSound(eng::Node* tool, const char* sound);
    void finishRubStep(eng::Sprite* layer);
    void starBurst(eng::Vec2 at);

    // --- shower and towel (spa_shower_towel.cpp) ---
    void shower(eng::Touch* touch);
    void towel(eng::Vec2 point);
    eng::Sprite* pageDirt() const;
    void setDirtOpacity(uint8_t opacity);

    // --- eye pads (spa_eye_pads.cpp) ---
    void layEyePad(eng::Vec2 point);
    // With both under-eye marks gone, the hints move on to the tweezers (or the pimples).
    void testMarksCleared();

    // --- tweezers and pimple tool (spa_tweezers_pimples.cpp) ---
    void pluckHairs(eng::Vec2 point);
    void squeezePimples(eng::Vec2 point);

    // --- cucumber slices (spa_cucumbers.cpp) ---
    void layCucumber(eng::Vec2 point, int slice);

    // --- steamer (spa_steamer.cpp) ---
    void steam(eng::Vec2 point);
    void steamSlicesOff();

    // --- completion (spa_completion.cpp) ---
    bool tapDoneButton(eng::Vec2 point);

    // Current and previous touch locations in the stage's space.
    std::pair<eng::Vec2, eng::Vec2> strokeSegment(const eng::Touch* touch) const;
    eng::Sprite* rubLayer(int tool) const;

    ScreenFactors f_;
    eng::Size win_;

    // Frame.
    Setting_panel* settingPanel_ = nullptr;
    eng::Sprite* iconAdPlaceholder_ = nullptr;
    eng::Sprite* moreButton_ = nullptr;
    eng::Sprite* background_ = nullptr;
    eng::Sprite* hintHand_ = nullptr;
    eng::Sprite* panelHintHand_ = nullptr;
    eng::Sprite* doneButton_ = nullptr;

    // The bride.
    eng::Sprite* eyeBacks_ = nullptr;
    eng::Sprite* eyeballs_ = nullptr;
    eng::Sprite* body_ = nullptr;
    eng::Sprite* eyeliner_ = nullptr;
    eng::Sprite* eyelashes_ = nullptr;
    eng::Sprite* closedEyes_ = nullptr;
    eng::Sprite* eyebrows_ = nullptr;
    eng::Sprite* lips_ = nullptr;
    eng::Sprite* hair_ = nullptr;
    std::array<eng::Sprite*, 4> dirt_{};  // page groups 1 to 4

    // What is rubbed, plucked and squeezed, with the copies the snapshot is drawn from.
    eng::Sprite* rubProbe_ = nullptr;
    std::array<eng::Sprite*, kPimpleCount> pimples_{};
    std::array<eng::Sprite*, kPimpleCount> pimpleCopies_{};
    std::array<eng::Sprite*, kPimpleCount> hintRings_{};
    std::array<eng::Sprite*, kHairCount> hairs_{};
    std::array<eng::Sprite*, kHairCount> hairCopies_{};
    eng::Sprite* leftMark_ = nullptr;
    eng::Sprite* rightMark_ = nullptr;
    eng::Sprite* bodyCopy_ = nullptr;
    eng::Sprite* eyebrowsCopy_ = nullptr;
    eng::Sprite* leftMarkCopy_ = nullptr;
    eng::Sprite* rightMarkCopy_ = nullptr;
    std::array<eng::Sprite*, 4> dirtCopies_{};
    std::array<eng::Sprite*, 3> masks_{};
    eng::Sprite* foam_ = nullptr;
    eng::RenderTexture* canvas_ = nullptr;
    eng::Sprite* brushProbe_ = nullptr;

    // Tools in the finger.
    eng::Sprite* soap_ = nullptr;
    eng::Sprite* shower_ = nullptr;
    eng::ParticleSystem* spray_ = nullptr;
    eng::Sprite* towel_ = nullptr;
    std::array<eng::Sprite*, 2> cucumbers_{};
    std::array<eng::Sprite*, 3> brushes_{};
    eng::Sprite* tweezers_ = nullptr;
    eng::Sprite* pimpleTool_ = nullptr;
    eng::Sprite* steamer_ = nullptr;
    eng::Sprite* leftEyePad_ = nullptr;
    eng::Sprite* rightEyePad_ = nullptr;
    eng::ParticleSystem* steam_ = nullptr;
    std::array<eng::Sprite*, kDropCount> drops_{};

    // The tool panel and its thumbnails, in the panel's space.
    eng::Layer* toolPanel_ = nullptr;
    eng::Sprite* panelPicture_ = nullptr;
    eng::Sprite* soapThumb_ = nullptr;
    eng::Sprite* showerThumb_ = nullptr;
    eng::Sprite* towelThumb_ = nullptr;
    std::array<eng::Sprite*, 3> maskBowls_{};
    std::array<eng::Sprite*, 3> brushThumbs_{};
    eng::Sprite* eyePadPlate_ = nullptr;
    eng::Sprite* leftEyePadThumb_ = nullptr;
    eng::Sprite* rightEyePadThumb_ = nullptr;
    eng::Sprite* tweezersThumb_ = nullptr;
    eng::Sprite* pimpleToolThumb_ = nullptr;
    eng::Sprite* cucumberPlate_ = nullptr;
    std::array<eng::Sprite*, 2> cucumberThumbs_{};
    eng::Sprite* steamerThumb_ = nullptr;
    eng::Sprite* nextButton_ = nullptr;
    eng::Sprite* prevButton_ = nullptr;
    std::array<eng::Sprite*, kRubPointCount> rubPoints_{};

    // Progress.
    eng::Vec2 panelPoint_;
    int toolPage_ = 0;
    int pageGroup_ = 0;
    int selectedTool_ = kNoTool;
    int hintStep_ = 0;
    int stepPhase_ = 0;
    std::array<int, 2> coverSides_{};
    int rubCounter_ = 0;
    int showerCounter_ = 0;
    int wipedCount_ = 0;
    int pluckedCount_ = 0;
    int poppedCount_ = 0;
    unsigned int loopSound_ = 0;
    int loopSoundFlag_ = 0;
    std::array<bool, kToolFlagCount> toolPicked_{};
    bool completionShown_ = false;
};
