// The soap and the masks redraw their layer into the reveal canvas only where it can still change
// something. Each move of a real stroke must leave the canvas bit for bit as the dabs and the whole
// layer drawn over what the canvas held before the move.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/events/touch.h"
#include "engine/render/render_texture.h"
#include "stages/kit/reveal_canvas.h"
#include "stages/spa/spa_layout.h"
#include "tests/stages/support/spa_in_process.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

using namespace spaScripts;

struct RubCase {
    const char* name;
    int page;
    bool mask;          // the mask bowl, else the soap
    const char* layer;  // the picture the stroke uncovers
    float lift;         // of the dabs above the finger
};
void PrintTo(const RubCase& c, std::ostream* os) { *os << c.name; }

class SpaCanvasRedraw : public ::testing::TestWithParam<RubCase>, protected SpaInProcess {
protected:
    void TearDown() override { closeSpa(); }

    template <class T>
    T* child(const std::function<bool(T*)>& wanted) const {
        for (eng::Node* n : spa_->getChildren())
            if (T* t = dynamic_cast<T*>(n); t && wanted(t)) return t;
        return nullptr;
    }
    static std::vector<uint8_t> pixelsOf(const eng::RenderTexture* c) {
        const eng::Texture& t = *c->getTexture();
        return {t.pixels(), t.pixels() + size_t(t.width()) * t.height() * 4};
    }
};

}  // namespace

TEST_P(SpaCanvasRedraw, EveryMoveLeavesWhatTheWholeLayerWouldLeave) {
    const RubCase& c = GetParam();
    openSpa();
    ASSERT_TRUE(spa_);
    toPage(c.page);
    eng::RenderTexture* canvas = child<eng::RenderTexture>([](eng::RenderTexture*) { return true; });
    eng::Sprite* layer = child<eng::Sprite>([&](eng::Sprite* s) { return s->getFileName() == c.layer; });
    ASSERT_TRUE(canvas && layer);

    // The reference canvas, off the scene, drawn as the stroke drew before: dabs, then the whole layer.
    const eng::Ptr<eng::Node> aside = eng::Node::create();  // held past the frames' autorelease
    stageKit::RevealCanvas reference;
    reference.build(aside.get(), {768, 1024}, 0);

    // Back and forth over the face, short of the rubbing that finishes the step.
    std::vector<eng::Vec2> path;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i <= 10; ++i) path.push_back({row % 2 ? 500 - 24.0f * i : 260 + 24.0f * i, 760 - 50.0f * row - c.lift});
    const eng::Vec2 tool = c.mask ? kMaskBowl : kSoap;
    runner_.touch(eng::TouchPhase::Began, tool);
    eng::Vec2 previous = tool;
    size_t changedMoves = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const std::vector<uint8_t> before = pixelsOf(canvas);
        runner_.touch(eng::TouchPhase::Moved, path[i]);
        eng::Touch finger;
        finger.locationInView = runner_.designToWindowPixels(path[i]);
        finger.previousLocationInView = runner_.designToWindowPixels(previous);
        previous = path[i];
        if (i == 0) continue;  // the first move takes the snapshot first
        ASSERT_TRUE(layer->isVisible());
        const std::vector<uint8_t> got = pixelsOf(canvas);
        changedMoves += got != before;

        std::copy(before.begin(), before.end(), reference.node()->getTexture()->pixels());
        reference.paint([&] {
            reference.dabStroke(stageKit::touchSegment(spa_, &finger), {0, c.lift});
            reference.draw(layer);
        });
        const std::vector<uint8_t> want = pixelsOf(reference.node());
        const auto [miss, _] = std::mismatch(want.begin(), want.end(), got.begin());
        ASSERT_TRUE(miss == want.end()) << "move " << i << ": pixel " << (miss - want.begin()) / 4 % 768 << ","
                                        << (miss - want.begin()) / 4 / 768 << " (rows from the top) differs";
    }
    EXPECT_GT(changedMoves, path.size() / 2);
    runner_.touch(eng::TouchPhase::Ended, path.back());
}

INSTANTIATE_TEST_SUITE_P(Tools, SpaCanvasRedraw,
                         ::testing::Values(RubCase{"Soap", 1, false, "Soap_Mask.png", 0},
                                           RubCase{"FirstMask", 2, true, "Spa_Char_Mask1.png", kBrushLift}),
                         [](const ::testing::TestParamInfo<RubCase>& param) { return std::string(param.param.name); });
