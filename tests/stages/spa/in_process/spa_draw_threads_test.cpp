// The spa drawn on one thread and on four: the same play gives the same pictures, bit for bit, both
// the frames and the reveal canvas that the soap strokes draw into.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/render_frame.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/services/random.h"
#include "tests/stages/support/spa_in_process.h"
#include "tests/stages/support/spa_scripts.h"

namespace {

using namespace spaScripts;

class SpaDrawThreads : public ::testing::Test, protected SpaInProcess {
protected:
    void TearDown() override { eng::Renderer::instance().setThreads(1); }

    std::vector<uint8_t> frame() {
        eng::Ptr<eng::Texture> pixels = eng::Ptr<eng::Texture>::adopt(new eng::Texture(768, 1024));
        eng::RenderTarget target(pixels.get());
        eng::renderFrame(target);
        return {pixels->pixels(), pixels->pixels() + 768 * 1024 * 4};
    }

    // The opening page, the soap rubbed over half the face, then the shower over part of it.
    std::vector<std::vector<uint8_t>> play(int threads) {
        eng::Renderer::instance().setThreads(threads);
        eng::Random::seedEveryStream(1);
        openSpa();
        std::vector<std::vector<uint8_t>> frames{frame()};
        std::vector<eng::Vec2> rub;
        for (int row = 0; row < 4; ++row)
            for (int i = 0; i <= 10; ++i) rub.push_back({row % 2 ? 500 - 24.0f * i : 260 + 24.0f * i, 760 - 50.0f * row});
        runner_.touch(eng::TouchPhase::Began, kSoap);
        for (eng::Vec2 p : rub) runner_.touch(eng::TouchPhase::Moved, p);
        frames.push_back(frame());
        runner_.touch(eng::TouchPhase::Ended, rub.back());
        wait(0.5f);
        frames.push_back(frame());
        closeSpa();
        return frames;
    }
};

}  // namespace

TEST_F(SpaDrawThreads, FourThreadsDrawWhatOneDraws) {
    const auto one = play(1), four = play(4);
    ASSERT_EQ(one.size(), four.size());
    for (size_t i = 0; i < one.size(); ++i) {
        size_t differing = 0;
        for (size_t k = 0; k < one[i].size(); ++k) differing += one[i][k] != four[i][k];
        EXPECT_EQ(differing, 0u) << "frame " << i;
    }
    // The pictures show something: the rubbed frame differs from the opening one.
    EXPECT_NE(one[0], one[1]);
}
