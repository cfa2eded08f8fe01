#include "frame_cases.h"

#include <algorithm>
#include <chrono>

#include "engine/director/director.h"
#include "engine/events/event_dispatcher.h"
#include "engine/render/render_queue.h"
#include "engine/render/render_texture.h"
#include "stages/kit/reveal_canvas.h"
#include "stage_frame.h"
#include "stages/dressup/dressup.h"
#include "stages/makeup/mackup.h"
#include "stages/makeup/makeup_layout.h"
#include "stages/mehndi/hand_mahendi.h"
#include "stages/spa/spa.h"
#include "stages/spa/spa_layout.h"

namespace bench {

namespace {

using namespace eng;

constexpr float kFrame = 1.0f / 60;
constexpr float kDesignW = 768, kDesignH = 1024;

void runFrames(int n) {
    for (int i = 0; i < n; ++i) Director::instance().mainLoop(kFrame);
}

// One phase of a finger at a design point, then a frame. View pixels have y down.
void touch(Touch& finger, TouchPhase phase, Vec2 design) {
    const Size frame = Director::instance().getFrameSize();
    const Vec2 view{design.x * frame.width / kDesignW, (kDesignH - design.y) * frame.height / kDesignH};
    finger.previousLocationInView = phase == TouchPhase::Began ? view : finger.locationInView;
    if (phase == TouchPhase::Began) finger.startLocationInView = view;
    finger.locationInView = view;
    Director::instance().eventDispatcher().dispatchTouch(phase, &finger);
    runFrames(1);
}

// The spa as it opens (the first page has slid in), or with the foam rubbed over half the face, so
// that the reveal canvas is full of content.
void openSpa(int w, int h, bool rubbed) {
    Director::reset();
    Director& director = Director::instance();
    director.setFrameSize({float(w), float(h)});
    director.setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
    director.runWithScene(Spa::createScene());
    runFrames(60);
    if (!rubbed) return;
    Touch finger;
    touch(finger, TouchPhase::Began, {172.9f, 185});  // the soap on the panel
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 10; ++i) {
            const float x = row % 2 ? 500 - 24.0f * i : 260 + 24.0f * i;
            touch(finger, TouchPhase::Moved, {x, 760 - 50.0f * row});
        }
}

// The makeup stage on its first tool page, or with an eyeshadow colour picked and its brush moved
// over the left eye (the snapshot taken, colour brushed into the reveal canvas).
void openMakeup(int w, int h, bool brushing) {
    using namespace makeupLayout;
    Director::reset();
    Director& director = Director::instance();
    director.setFrameSize({float(w), float(h)});
    director.setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
    director.runWithScene(Mackup::createScene());
    runFrames(60);
    if (!brushing) return;
    Touch finger;
    const Vec2 next{kToolNext.x, kToolNext.y + kToolPanelY};
    touch(finger, TouchPhase::Began, next);
    touch(finger, TouchPhase::Ended, next);
    runFrames(50);
    const Vec2 colour{kThumbColumnX, kItemPageOrigin.y + kItemPages[kEyeshadow].pages[0].startY};
    touch(finger, TouchPhase::Began, colour);
    touch(finger, TouchPhase::Ended, colour);
    runFrames(40);
    const Vec2 brush = kToolButtons[kEyeshadowBrushButton].position;
    touch(finger, TouchPhase::Began, {brush.x, brush.y + kToolPanelY});
    for (int i = 0; i <= 10; ++i) touch(finger, TouchPhase::Moved, {260.0f + 5 * i, 575});
}

// The dress-up stage as it opens, the hint hand come.
void openDressup(int w, int h) {
    Director::reset();
    Director& director = Director::instance();
    director.setFrameSize({float(w), float(h)});
    director.setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
    director.runWithScene(Dressup::createScene());
    runFrames(30);
}

// The hand mehndi as it opens, or with a design picked and the cone carried over the palm, so that
// the reveal canvas holds the plain hand with a stroke of henna uncovered.
void openHand(int w, int h, bool drawing) {
    Director::reset();
    Director& director = Director::instance();
    director.setFrameSize({float(w), float(h)});
    director.setDesignResolutionSize(kDesignW, kDesignH, ResolutionPolicy::ExactFit);
    director.runWithScene(HandMahendi::createScene());
    runFrames(60);
    if (!drawing) return;
    Touch finger;
    touch(finger, TouchPhase::Began, {234.82f, 204.17f});  // the first design's thumbnail
    for (int i = 0; i <= 10; ++i) touch(finger, TouchPhase::Moved, {330 + 20.0f * i, 560});
}

}  // namespace

double soapStrokeMove(int w, int h, int moves) {
    openSpa(w, h, true);
    Touch finger;
    touch(finger, TouchPhase::Began, {172.9f, 185});
    touch(finger, TouchPhase::Moved, {300, 700});
    double best = 1e300;
    for (int i = 0; i < moves; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        touch(finger, TouchPhase::Moved, {300 + 9.0f * float(i % 20), 700 - 4.0f * float(i % 7)});
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    Director::reset();
    return best;
}

CanvasMove canvasMove(int moves) {
    Director::reset();
    const Ptr<Node> stage = Node::create();
    Sprite* body = Sprite::create(spaLayout::kBody.picture);
    body->setPosition(spaLayout::kBody.at);
    Sprite* foam = Sprite::create(spaLayout::kFoam.picture);
    foam->setPosition(spaLayout::kFoam.at);
    foam->setBlendFunc(BlendFunc::fillBehind());
    stage->addChild(body);
    stage->addChild(foam);
    CanvasMove best{1e300, 1e300};
    for (bool redraw : {false, true}) {
        stageKit::RevealCanvas canvas;
        canvas.build(stage.get(), {kDesignW, kDesignH}, 0);
        canvas.paint([&] { canvas.draw(body); });
        // Back and forth over the face, as the frames' rubbed spa is rubbed.
        Vec2 previous{260, 760};
        for (int i = 0; i < moves; ++i) {
            const Vec2 current{260 + 24.0f * float(i % 11), 760 - 50.0f * float(i / 11 % 4)};
            const auto t0 = std::chrono::steady_clock::now();
            canvas.paint([&] {
                canvas.dabStroke({current, previous});
                if (redraw) canvas.redraw(foam);
                else canvas.draw(foam);
            });
            const double t = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            double& kept = redraw ? best.redrawn : best.whole;
            if (i > 0) kept = std::min(kept, t);  // the first move draws the whole layer either way
            previous = current;
        }
        stage->removeChild(canvas.node());
    }
    Director::reset();
    return best;
}

const std::vector<FrameCase>& frameCases() {
    static const std::vector<FrameCase> cases = {
        {"stage", [](int w, int h) { buildStage(w, h); }},
        {"spa-open", [](int w, int h) { openSpa(w, h, false); }},
        {"spa-rubbed", [](int w, int h) { openSpa(w, h, true); }},
        {"makeup-open", [](int w, int h) { openMakeup(w, h, false); }},
        {"makeup-brushing", [](int w, int h) { openMakeup(w, h, true); }},
        {"dressup-open", [](int w, int h) { openDressup(w, h); }},
        {"mehndi-open", [](int w, int h) { openHand(w, h, false); }},
        {"mehndi-drawing", [](int w, int h) { openHand(w, h, true); }},
    };
    return cases;
}

std::vector<DrawQuad> sceneQuads() {
    RenderQueue queue;
    Director::instance().visitScene(queue);
    std::vector<DrawQuad> quads = queue.quads();
    std::stable_sort(quads.begin(), quads.end(),
                     [](const DrawQuad& a, const DrawQuad& b) { return a.globalZ < b.globalZ; });
    return quads;
}

}  // namespace bench
