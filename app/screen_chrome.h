#pragma once
// The chrome every screen and stage shows around its own content: the icon-ad spot, the more-apps
// and channel buttons, and the sound and music switches. Positions are each screen's own and come
// as arguments.
#include <functional>

#include "app/screen_factors.h"
#include "engine/math/vec2.h"

namespace eng {
class Action;
class Node;
class Sprite;
}  // namespace eng

namespace chrome {

// Where and how a chrome button stands on its screen: position in the screen's space (already
// multiplied by the screen factors where the screen does so), scale, draw order, anchor.
struct Spot {
    eng::Vec2 at;
    eng::Vec2 scale{1, 1};
    int zOrder = 0;
    eng::Vec2 anchor{0.5f, 0.5f};
};

// The icon-ad placeholder: "ad-icon_olvo.png" at (2000 sx, 2000 sy), out of the window, draw order
// 10, at `scale`, breathing between `scale` and 0.9 `scale` every 0.5 s.
eng::Sprite* addIconAdPlaceholder(eng::Node* screen, const ScreenFactors& f, float scale);

// Where a screen wants the icon ad once it is loaded.
struct IconAdPlace {
    eng::Vec2 placeholder;  // where the placeholder goes, in the screen's space
    eng::Vec2 stored;       // StoreiconadX and StoreiconadY, design units
    // Where the ad is shown, asked only once the ad is known to be loaded (and allowed).
    std::function<eng::Vec2()> shownAt;
    // A further condition, asked after the loaded test; none allows it.
    std::function<bool()> allowed = {};
};
// Settles the icon ad: with the ad loaded (and allowed), moves the placeholder (if the screen has
// one), records the spot and asks the ad bridge to show the ad there, 100 x 100; otherwise asks the
// bridge to hide it.
void settleIconAd(eng::Sprite* placeholder, const IconAdPlace& place);
// The stages keep a loaded icon ad far out of the window, at (-20000, -20000) with its y lifted by
// the banner's share of the device height; `placeholder` may be null.
void settleStageIconAd(eng::Sprite* placeholder);

// The more-apps button's beat: up to 1.1 and back in 0.2 s steps, then a rest of `pause` seconds,
// forever.
eng::Action* moreAppsBeat(float pause);
// "moreapp.png" at its spot, running `beat`.
eng::Sprite* addMoreAppsButton(eng::Node* screen, const Spot& spot, eng::Action* beat);
// "Common_Channel_Button.png" at `at` (the screen's space), scale 0.5, draw order 12, breathing
// between 0.6 m and 0.5 m every 0.5 s.
eng::Sprite* addChannelButton(eng::Node* screen, eng::Vec2 at, const ScreenFactors& f);

// The sound and music switches. isSoundOnOff and isMusicOnOff (true = off) choose the pictures;
// muting goes through the audio volumes (effects 0 or 1, music 0 or 0.2).
const char* soundPicture();
const char* musicPicture();
// Sets both volumes from the switches.
void applySoundSwitches();
// Flips a switch, sets its volume, and returns the picture the switch now shows.
const char* toggleSound();
const char* toggleMusic();

}  // namespace chrome
