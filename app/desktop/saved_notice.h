#pragma once
// The window's answer to F12: a brief white camera flash and a "Saved" label over the game, fading
// out in about a second. It is drawn over the finished frame, outside the scene, so that neither
// the game's event log nor the saved picture (taken from a frame drawn without it) sees it.
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/render/render_target.h"
#include "engine/text/label.h"

class SavedNotice {
public:
    // How long the notice shows, in frames of 1/60 s.
    static constexpr int kFrames = 60;

    // Starts the notice again from its brightest.
    void show();
    // One frame of the game clock has passed.
    void advance();
    bool visible() const { return age_ < kFrames; }
    // Draws the notice as it is now over `frame`, the drawing surface that the scene was drawn on.
    void drawOver(eng::RenderTarget& frame);

private:
    int age_ = kFrames;
    // Made on the first picture, so that a session without one has no part of the notice.
    eng::Ptr<eng::LayerColor> flash_;
    eng::Ptr<eng::Label> label_;
};
