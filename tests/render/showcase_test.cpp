// A small scene through the real renderer with what the game leans on most: turned sprites with
// smooth edges, a label with outline and shadow, and a particle burst. The picture is written to
// showcase.png in the build folder for a person to look at; the checks find each feature's pixels
// where it was placed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/sprite.h"
#include "engine/director/director.h"
#include "engine/particles/particle_system.h"
#include "engine/render/png_writer.h"
#include "engine/render/render_frame.h"
#include "engine/render/texture_cache.h"
#include "engine/services/file_lookup.h"
#include "engine/services/random.h"
#include "engine/text/label.h"
#include "render_fixtures.h"

using namespace eng;
using namespace eng::test;
namespace fs = std::filesystem;

namespace {

constexpr int kW = 320, kH = 240;
constexpr Color4B kBackground{60, 70, 90, 255}, kTile{255, 160, 0, 255};
constexpr Vec2 kTilePos{70, 175}, kLabelPos{225, 190}, kBurstPos{230, 70};
constexpr float kBurstSpeed = 50, kBurstSeconds = 0.5f;

std::string real(float v) { return "<real>" + std::to_string(v) + "</real>"; }

// A short burst in every direction of green sparks that live longer than the scene runs.
std::string burstPlist() {
    const std::pair<const char*, std::string> keys[] = {
        {"emitterType", real(0)},        {"duration", real(0.05f)},      {"maxParticles", "<integer>60</integer>"},
        {"emissionRate", real(1200)},    {"particleLifespan", real(3)},  {"angle", real(0)},
        {"angleVariance", real(180)},    {"speed", real(kBurstSpeed)},   {"speedVariance", real(8)},
        {"startParticleSize", real(10)}, {"finishParticleSize", real(-1)}, {"startColorRed", real(0.2f)},
        {"startColorGreen", real(1)},    {"startColorBlue", real(0.3f)}, {"startColorAlpha", real(1)},
        {"finishColorRed", real(0.2f)},  {"finishColorGreen", real(1)},  {"finishColorBlue", real(0.3f)},
        {"finishColorAlpha", real(1)},   {"blendFuncSource", real(1)},   {"blendFuncDestination", real(771)},
        {"textureFileName", "<string>spark.png</string>"}};
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) s += "  <key>" + std::string(k) + "</key>" + v + "\n";
    return s + "</dict>\n</plist>\n";
}

// A soft white dot: opaque centre fading out at the rim.
Ptr<Texture> sparkTexture() {
    return makeTexture(16, 16, [](int x, int y) {
        const float d = std::hypot(x + 0.5f - 8, y + 0.5f - 8);
        const auto a = uint8_t(std::clamp((8 - d) / 3, 0.0f, 1.0f) * 255);
        return Color4B{255, 255, 255, a};
    });
}

// Frame pixels matching `is` in columns [0, columns), with their count, box and mean (y up).
struct Found {
    int count = 0, minX = kW, minY = kH, maxX = -1, maxY = -1;
    double meanX = 0, meanY = 0;
};
Found find(const Texture& frame, const std::function<bool(Color4B)>& is, int columns = kW) {
    Found f;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < columns; ++x)
            if (is(pixelAt(frame, x, y))) {
                ++f.count, f.meanX += x, f.meanY += y;
                f.minX = std::min(f.minX, x), f.maxX = std::max(f.maxX, x);
                f.minY = std::min(f.minY, y), f.maxY = std::max(f.maxY, y);
            }
    if (f.count) f.meanX /= f.count, f.meanY /= f.count;
    return f;
}

bool isWhiteFill(Color4B c) { return c.r >= 235 && c.g >= 235 && c.b >= 235; }
bool isOutlineRed(Color4B c) { return c.r >= 180 && c.g <= 60 && c.b <= 60; }
bool isShadow(Color4B c) { return c.r <= 25 && c.g <= 25 && c.b <= 25; }
bool isSpark(Color4B c) { return c.g >= 120 && c.g >= c.r + 60 && c.g >= c.b + 40; }

class Showcase : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(kSystemFont)) GTEST_SKIP() << "no " << kSystemFont << " on this machine";
        fs::copy_file(kSystemFont, folder_.path() / "showcase-sans.ttf");
        std::ofstream(folder_.path() / "burst.plist") << burstPlist();
        FileLookup::instance().setSearchPaths({folder_.path().string()});
        TextureCache::instance().put("spark.png", spark_.get());
        Random::instance().seed(11);
        Director::instance().setFrameSize({float(kW), float(kH)});
    }
    void TearDown() override {
        Director::reset();
        TextureCache::instance().clear();
        FileLookup::instance().setSearchPaths({});
    }

    static constexpr const char* kSystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    TempFolder folder_;
    Ptr<Texture> spark_ = sparkTexture();
    Ptr<Texture> tile_ = solidTexture(40, 40, kTile);
};

}  // namespace

TEST_F(Showcase, TurnedSpritesTextAndParticlesLandWhereTheyArePlaced) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(kBackground));
    Sprite* turned = Sprite::createWithTexture(tile_.get());
    turned->setPosition(kTilePos);
    turned->setRotation(30);
    turned->setScale(1.5f);
    scene->addChild(turned);
    Sprite* diamond = Sprite::createWithTexture(tile_.get());
    diamond->setPosition(70, 65);
    diamond->setRotation(45);
    scene->addChild(diamond);

    Label* label = Label::createWithTTF("Bride", "showcase-sans.ttf", 40);
    label->enableOutline({220, 20, 20, 255}, 3);
    label->enableShadow({0, 0, 0, 255}, {4, -4});
    label->setPosition(kLabelPos);
    scene->addChild(label);

    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(burst->isLoaded());
    burst->setPosition(kBurstPos);
    scene->addChild(burst);

    Director::instance().runWithScene(scene);
    for (int i = 0; i < int(kBurstSeconds * 60); ++i) Director::instance().mainLoop(1.0f / 60);
    ASSERT_GT(burst->getParticleCount(), 30);

    RenderTarget target = makeTarget(kW, kH);
    renderFrame(target);
    const Texture& frame = *target.texture();
    ASSERT_TRUE(writePng(frame, "showcase.png")) << "in " << fs::current_path();

    // Turned tile: solid in the middle, untouched background well away from it, and an edge that
    // blends through in-between shades rather than stepping from one colour to the other.
    EXPECT_TRUE(near(pixelAt(frame, int(kTilePos.x), int(kTilePos.y)), kTile));
    EXPECT_TRUE(near(pixelAt(frame, 5, int(kTilePos.y)), kBackground));
    {
        const int y = int(kTilePos.y);
        int x = 5;
        while (x < kTilePos.x && near(pixelAt(frame, x, y), kBackground)) ++x;
        const Color4B first = pixelAt(frame, x, y);
        EXPECT_GT(first.r, kBackground.r) << "edge at x " << x;
        EXPECT_LT(first.r, kTile.r) << "edge at x " << x << " is not smoothed";
        EXPECT_LT(first.b, kBackground.b) << "edge at x " << x;
        EXPECT_GT(first.b, kTile.b) << "edge at x " << x;
    }
    const Found edge = find(
        frame,
        [](Color4B c) { return c.r > kBackground.r + 20 && c.r < kTile.r - 20 && c.b < kBackground.b && c.b > kTile.b; },
        kW / 2);
    EXPECT_GT(edge.count, 150) << "edges of a 60-pixel square turned by 30 degrees and a 40-pixel diamond";

    // Label: white glyphs, a red outline around them and a black shadow down and to the right, all
    // inside the label's box centred on its position.
    const Size box = label->getContentSize();
    auto insideLabel = [&](const Found& f) {
        return f.minX >= kLabelPos.x - box.width / 2 - 1 && f.maxX <= kLabelPos.x + box.width / 2 + 1 &&
               f.minY >= kLabelPos.y - box.height / 2 - 1 && f.maxY <= kLabelPos.y + box.height / 2 + 1;
    };
    const Found fill = find(frame, isWhiteFill), outline = find(frame, isOutlineRed), shadow = find(frame, isShadow);
    EXPECT_GT(fill.count, 150);
    EXPECT_GT(outline.count, 150);
    EXPECT_GT(shadow.count, 40);
    EXPECT_TRUE(insideLabel(fill)) << fill.minX << ".." << fill.maxX << " x " << fill.minY << ".." << fill.maxY;
    EXPECT_TRUE(insideLabel(outline)) << outline.minX << ".." << outline.maxX;
    EXPECT_TRUE(insideLabel(shadow)) << shadow.minX << ".." << shadow.maxX;
    EXPECT_GT(fill.maxX - fill.minX, 80) << "five letters at 40 units";
    // The outline hugs the glyphs: it reaches past them by about its width on every side.
    EXPECT_NEAR(fill.minX - outline.minX, 3, 1.5);
    EXPECT_NEAR(outline.maxX - fill.maxX, 3, 1.5);
    EXPECT_NEAR(outline.maxY - fill.maxY, 3, 1.5);
    EXPECT_GT(shadow.meanX, fill.meanX + 2);
    EXPECT_LT(shadow.meanY, fill.meanY - 2);

    // Burst: a ring of green sparks around the emitter, in all four directions, nowhere else.
    const Found sparks = find(frame, isSpark);
    EXPECT_GT(sparks.count, 200);
    const double reach = (kBurstSpeed + 8) * kBurstSeconds + 8;
    EXPECT_GT(sparks.minX, kBurstPos.x - reach);
    EXPECT_LT(sparks.maxX, kBurstPos.x + reach);
    EXPECT_GT(sparks.minY, kBurstPos.y - reach);
    EXPECT_LT(sparks.maxY, kBurstPos.y + reach);
    EXPECT_LT(sparks.minX, kBurstPos.x - 15);
    EXPECT_GT(sparks.maxX, kBurstPos.x + 15);
    EXPECT_LT(sparks.minY, kBurstPos.y - 15);
    EXPECT_GT(sparks.maxY, kBurstPos.y + 15);
    EXPECT_NEAR(sparks.meanX, kBurstPos.x, 8);
    EXPECT_NEAR(sparks.meanY, kBurstPos.y, 8);
    // Sparks have flown out of the middle by now.
    EXPECT_TRUE(near(pixelAt(frame, int(kBurstPos.x), int(kBurstPos.y)), kBackground));
}
