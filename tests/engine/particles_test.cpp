/*
 * Builds particle files as text and checks what becomes of them: the parsed config, the live
 * particles, the drawn quads and the messages for damaged input. Most tests start from one steady
 * emitter map and change a few keys, so the expected counts can be worked out by hand. The text is
 * either parsed directly or written to the asset folder and loaded by name; a system then advances
 * only through main loop frames while it is in the running scene. Random, Director and the texture
 * cache are shared by the whole process, so the fixture seeds the first and resets the other two.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/director/director.h"
#include "engine/services/random.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/plist_reader.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_cache.h"

#include "asset_folder_test.h"
#include "tests/support/case_names.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

using Keys = std::map<std::string, std::string>;  // key -> value element, e.g. "<real>1</real>"

// Writes six decimals, so 0.25 becomes "<real>0.250000</real>". Values that need an exponent or
// broken text are given as literal elements instead.
std::string real(float v) { return "<real>" + std::to_string(v) + "</real>"; }

// A steady emitter: no randomness, nothing moves, particles live long.
Keys steadyEmitter() {
    // Duration -1 means endless, and a finish size of -1 keeps the start size. At 10 births a
    // second and 5 s of life no particle dies in the first 5 s, so until then the count is simply
    // ten times the elapsed seconds.
    return {{"emitterType", real(0)},          {"duration", real(-1)},
            {"maxParticles", "<integer>100</integer>"}, {"emissionRate", real(10)},
            {"particleLifespan", real(5)},      {"startParticleSize", real(16)},
            {"finishParticleSize", real(-1)},   {"startColorRed", real(1)},
            {"startColorGreen", real(1)},       {"startColorBlue", real(1)},
            {"startColorAlpha", real(1)},       {"finishColorRed", real(1)},
            {"finishColorGreen", real(1)},      {"finishColorBlue", real(1)},
            {"finishColorAlpha", real(1)}};
}

// Values go in as they are, without escaping or checking, which lets a test plant a wrong element
// type or garbled number. The map orders the keys by name, so the order of insertion does not
// matter.
std::string plistText(const Keys& keys) {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [k, v] : keys) s += "  <key>" + k + "</key>" + v + "\n";
    return s + "</dict>\n</plist>\n";
}

// For text that is expected to be good. It reports with EXPECT because a function that returns a
// value cannot use ASSERT; after a failure it hands back a default config, and the caller's own
// checks still run.
ParticleConfig parse(const Keys& keys) {
    std::string error;
    auto dict = readPlistDict(plistText(keys), error);
    EXPECT_TRUE(dict) << error;
    auto config = dict ? particleConfigFromPlist(*dict, error) : std::nullopt;
    EXPECT_TRUE(config) << error;
    return config.value_or(ParticleConfig{});
}

// Needs both an asset folder to load from and a running scene to step and draw in, so it adds the
// scene on top of the folder fixture.
class ParticlesTest : public eng::testing::AssetFolderTest {
protected:
    ParticlesTest() : AssetFolderTest("particles-test-") {}
    void SetUp() override {
        AssetFolderTest::SetUp();
        // A fixed seed gives each test the same random draws, whichever tests ran before it in the
        // process.
        Random::instance().seed(7);
        scene_ = Scene::create();
        Director::instance().runWithScene(scene_);
    }
    // Takes things down in the reverse order of SetUp: the scene and its systems go first, then
    // the pictures, then the folder.
    void TearDown() override {
        Director::reset();
        TextureCache::instance().clear();
        AssetFolderTest::TearDown();
    }
    // The file must be written before create, which loads it by name. The scene owns the system,
    // so a test that expects it to be removed has to hold it separately.
    ParticleSystem* addSystem(const std::string& name, const Keys& keys) {
        writeFile(name, plistText(keys));
        ParticleSystem* ps = ParticleSystem::create(name);
        scene_->addChild(ps);
        return ps;
    }
    // One frame is 1/60 s, so 6 frames are 0.1 s, or one birth of the steady emitter.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) Director::instance().mainLoop(1.0f / 60);
    }
    // Visits the scene into a fresh queue without running a frame, so looking at the quads does
    // not advance the particles.
    std::vector<DrawQuad> drawnQuads() {
        RenderQueue queue;
        Director::instance().visitScene(queue);
        return queue.quads();
    }

    // A plain pointer; the director holds the running scene until TearDown resets it.
    Scene* scene_ = nullptr;
};

// Each changed key has a value that differs from the steady one, so a key that is skipped or
// stored in the wrong field shows up.
TEST_F(ParticlesTest, ReadsTheKeysOfAParticleFile) {
    Keys keys = steadyEmitter();
    keys["emitterType"] = real(1);
    keys["duration"] = real(2.5f);
    keys.erase("emissionRate");  // then max / life
    keys["particleLifespan"] = real(4);
    keys["particleLifespanVariance"] = real(1);
    keys["gravityx"] = real(3);
    // Whole numbers may come as integer elements beside real ones; both gravity parts must end up
    // in the same vector.
    keys["gravityy"] = "<integer>-40</integer>";
    keys["radialAccelVariance"] = real(6);
    keys["maxRadius"] = real(120);
    keys["minRadius"] = real(10);
    keys["rotatePerSecond"] = real(45);
    keys["finishColorAlpha"] = real(0);
    keys["sourcePositionVariancex"] = real(8);
    keys["blendFuncSource"] = "<integer>770</integer>";
    keys["blendFuncDestination"] = "<integer>1</integer>";
    keys["textureFileName"] = "<string>spark.png</string>";
    keys["autoRemoveOnFinish"] = "<true/>";
    const ParticleConfig c = parse(keys);
    EXPECT_EQ(c.mode, EmitterMode::Radius);
    EXPECT_FLOAT_EQ(c.duration, 2.5f);
    EXPECT_EQ(c.maxParticles, 100);
    // Derived because the rate key is missing: 100 particles / 4 s of life = 25 a second. The
    // lifespan variance of 1 takes no part in it.
    EXPECT_FLOAT_EQ(c.emissionRate, 25);
    EXPECT_EQ(c.life, (Varying{4, 1}));
    EXPECT_EQ(c.gravity, Vec2(3, -40));
    EXPECT_FLOAT_EQ(c.radialAcceleration.variance, 6);
    // The file's largest radius is where a particle starts and the smallest is where it ends, so
    // the pair maps to start and end, not to a range.
    EXPECT_EQ(c.startRadius, (Varying{120, 0}));
    EXPECT_EQ(c.endRadius, (Varying{10, 0}));
    EXPECT_FLOAT_EQ(c.rotatePerSecond.value, 45);
    EXPECT_FLOAT_EQ(c.endColor.a, 0);
    EXPECT_FLOAT_EQ(c.positionVariance.x, 8);
    EXPECT_EQ(c.blend, BlendFunc::additive());
    EXPECT_EQ(c.textureFile, "spark.png");
    EXPECT_TRUE(c.autoRemoveOnFinish);
}

// A pair of blend numbers as a file holds them, and the factors they must become.
struct BlendCase {
    int src, dst;
    BlendFunc expected;
};
// GoogleTest finds this by its name and uses it to print the parameter readably instead of as raw
// bytes.
void PrintTo(const BlendCase& c, std::ostream* os) { *os << "source " << c.src << " destination " << c.dst; }

class ParticleBlendTest : public ::testing::TestWithParam<BlendCase> {};

// The rest of the file stays valid, so a parse failure here can come only from the two blend
// numbers.
TEST_P(ParticleBlendTest, BlendNumbersMapToFactorsForPremultipliedPictures) {
    Keys keys = steadyEmitter();
    keys["blendFuncSource"] = "<integer>" + std::to_string(GetParam().src) + "</integer>";
    keys["blendFuncDestination"] = "<integer>" + std::to_string(GetParam().dst) + "</integer>";
    EXPECT_EQ(parse(keys).blend, GetParam().expected);
}

// Sources 770 and 1 both give the normal blend when the destination is 771, but with other
// destinations they stay apart: 770 with 1 gives SrcAlpha and One, while 1 with 0 gives One and
// Zero.
INSTANTIATE_TEST_SUITE_P(
    Factors, ParticleBlendTest,
    ::testing::Values(BlendCase{770, 771, BlendFunc::normal()}, BlendCase{1, 771, BlendFunc::normal()},
                      BlendCase{770, 1, {BlendFactor::SrcAlpha, BlendFactor::One}},
                      BlendCase{0, 771, {BlendFactor::Zero, BlendFactor::OneMinusSrcAlpha}},
                      BlendCase{772, 773, {BlendFactor::DstAlpha, BlendFactor::OneMinusDstAlpha}},
                      BlendCase{1, 0, {BlendFactor::One, BlendFactor::Zero}}),
                         caseNames::Printed());

// 30 frames are 0.5 s, and 0.5 s x 10 a second = 5 particles; the next 30 bring it to 10.
TEST_F(ParticlesTest, EmitsAtItsRateOverTime) {
    ParticleSystem* ps = addSystem("steady.plist", steadyEmitter());
    ASSERT_TRUE(ps->isLoaded());
    EXPECT_EQ(ps->getParticleCount(), 0);
    frames(30);
    EXPECT_EQ(ps->getParticleCount(), 5);
    frames(30);
    EXPECT_EQ(ps->getParticleCount(), 10);
    // Uneven frames give the same count: the simulation steps in fixed slices.
    for (int i = 0; i < 20; ++i) Director::instance().mainLoop(i % 2 ? 0.01f : 0.04f);
    // The 20 frames alternate between 0.04 s and 0.01 s: 10 x 0.04 + 10 x 0.01 = 0.5 s, hence 5
    // more.
    EXPECT_EQ(ps->getParticleCount(), 15);
}

// At 1000 a second one frame would bring about 16 births, so the limit of 7 is already reached in
// the first. Nothing dies in the following second either, as particles live 5 s.
TEST_F(ParticlesTest, MaxParticlesCapsTheCount) {
    Keys keys = steadyEmitter();
    keys["maxParticles"] = "<integer>7</integer>";
    keys["emissionRate"] = real(1000);
    ParticleSystem* ps = addSystem("capped.plist", keys);
    frames(1);
    EXPECT_EQ(ps->getParticleCount(), 7);
    frames(60);
    EXPECT_EQ(ps->getParticleCount(), 7);
    EXPECT_EQ(ps->getTotalParticles(), 7);
}

// 20 births a second x 0.25 s of life keeps about 5 alive. The range of 4 to 6 allows for a birth
// and a death falling on either side of the last step.
TEST_F(ParticlesTest, EndlessSystemKeepsEmittingAsParticlesDie) {
    Keys keys = steadyEmitter();
    keys["particleLifespan"] = real(0.25f);
    keys["emissionRate"] = real(20);
    ParticleSystem* ps = addSystem("endless.plist", keys);
    // Must have no effect here: an endless system does not finish, so after 10 s it is still in
    // its parent.
    ps->setAutoRemoveOnFinish(true);
    frames(600);
    EXPECT_TRUE(ps->isActive());
    EXPECT_EQ(ps->getParent(), scene_);
    EXPECT_GE(ps->getParticleCount(), 4);
    EXPECT_LE(ps->getParticleCount(), 6);
}

// Removal can be asked for by a call or by the file; either one alone must be enough, and with
// neither the system stays.
struct FinishCase {
    const char* name;
    bool removeByCall;
    bool removeByFile;
    bool expectRemoved;
};

class ParticleFinishTest : public ParticlesTest, public ::testing::WithParamInterface<FinishCase> {};

// Births end at 0.5 s and the last particles live 0.2 s more, so they are gone by about 0.7 s. The
// checks at 0.6 s and 1.0 s lie on either side of that moment.
TEST_P(ParticleFinishTest, FiniteSystemStopsThenLeavesItsParentAfterItsLastParticle) {
    const FinishCase& c = GetParam();
    Keys keys = steadyEmitter();
    keys["duration"] = real(0.5f);
    keys["particleLifespan"] = real(0.2f);
    keys["emissionRate"] = real(20);
    if (c.removeByFile) keys["autoRemoveOnFinish"] = "<true/>";
    ParticleSystem* ps = addSystem("burst.plist", keys);
    // Keeps the system alive once its parent lets go of it; the checks after the removal read it
    // through the plain pointer.
    Ptr<ParticleSystem> hold(ps);
    if (c.removeByCall) ps->setAutoRemoveOnFinish(true);

    frames(36);  // 0.6 s: emission is over, the last particles still fly
    EXPECT_FALSE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    EXPECT_EQ(ps->getParent(), scene_);

    frames(24);  // 1.0 s: every particle has died
    EXPECT_TRUE(ps->isFinished());
    // One comparison covers both outcomes: having no parent must be true exactly when removal is
    // expected.
    EXPECT_EQ(ps->getParent() == nullptr, c.expectRemoved);
    EXPECT_EQ(scene_->getChildren().empty(), c.expectRemoved);
    frames(2);  // a removed system is not stepped again, a kept one idles
    EXPECT_EQ(ps->getParticleCount(), 0);

    // A finished system can be started again, even one that has already left its parent.
    ps->resetSystem();
    EXPECT_TRUE(ps->isActive());
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleFinishTest,
                         ::testing::Values(FinishCase{"kept", false, false, false},
                                           FinishCase{"removed_by_call", true, false, true},
                                           FinishCase{"removed_by_file", false, true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// The 5 particles born in the first half second stay after the stop, since one more second is well
// within their 5 s of life. A reset clears them and starts emission anew: 6 frames give 0.1 s x 10
// = 1 particle.
TEST_F(ParticlesTest, StoppedSystemEmitsNoMore) {
    ParticleSystem* ps = addSystem("stop.plist", steadyEmitter());
    frames(30);
    ps->stopSystem();
    frames(60);
    EXPECT_EQ(ps->getParticleCount(), 5);
    ps->resetSystem();
    EXPECT_EQ(ps->getParticleCount(), 0);
    frames(6);
    EXPECT_EQ(ps->getParticleCount(), 1);
}

// The position type decides whether a particle keeps its place in the world or is carried along by
// the emitter.
struct TrailCase {
    const char* name;
    ParticleSystem::PositionType type;
    float firstParticleX;  // where the first particle shows after the emitter moved from 100 to 300
};

class ParticleTrailTest : public ParticlesTest, public ::testing::WithParamInterface<TrailCase> {};

// The first particle is born at x = 100 and the second after the move, at 300. Only the first can
// tell the types apart; the second is at 300 in both.
TEST_P(ParticleTrailTest, FreeParticlesStayBehindAMovingEmitterRelativeOnesFollowIt) {
    ParticleSystem* ps = addSystem("trail.plist", steadyEmitter());
    ps->setPositionType(GetParam().type);
    ps->setPosition(100, 50);
    frames(6);
    ASSERT_EQ(ps->getParticleCount(), 1);
    ps->setPosition(300, 50);
    frames(6);
    const std::vector<DrawQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 2u);
    // The steady size is 16 and stays so, which puts the centre at (8, 8) in the quad's own
    // coordinates.
    const Vec2 first = quads[0].transform.apply({8, 8});  // the quad's centre
    const Vec2 second = quads[1].transform.apply({8, 8});
    EXPECT_NEAR(first.x, GetParam().firstParticleX, 1e-3);
    EXPECT_NEAR(first.y, 50, 1e-3);
    EXPECT_NEAR(second.x, 300, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Types, ParticleTrailTest,
                         ::testing::Values(TrailCase{"free", ParticleSystem::PositionType::FREE, 100},
                                           TrailCase{"relative", ParticleSystem::PositionType::RELATIVE, 300}),
                         [](const auto& param) { return std::string(param.param.name); });

// Both systems emit once a second from the origin, so each has exactly one particle when it is
// measured.
TEST_F(ParticlesTest, GravityPullsAndRadiusModeCircles) {
    Keys fall = steadyEmitter();
    fall["gravityy"] = real(-100);
    fall["emissionRate"] = real(1);
    ParticleSystem* falling = addSystem("fall.plist", fall);

    Keys orbit = steadyEmitter();
    orbit["emitterType"] = real(1);
    orbit["maxRadius"] = real(50);
    // Start and end radius are equal, so the distance from the centre must hold at 50 while only
    // the angle changes.
    orbit["minRadius"] = real(50);
    orbit["rotatePerSecond"] = real(90);
    orbit["emissionRate"] = real(1);
    ParticleSystem* circling = addSystem("orbit.plist", orbit);

    frames(60 + 59);  // the first particle is born at 1 s; the second would come at 2 s
    ASSERT_EQ(falling->getParticleCount(), 1);
    const Vec2 p = falling->getParticles()[0].position;
    EXPECT_NEAR(p.x, 0, 1e-4);
    // The particle's age is 119/60 - 1 = 0.983 s, so the fall is 0.5 x 100 x 0.983 squared, about
    // 48.4, which the tolerance of 2 covers.
    EXPECT_NEAR(p.y, -50, 2);  // half g t^2, give or take the stepping
    ASSERT_EQ(circling->getParticleCount(), 1);
    const Vec2 q = circling->getParticles()[0].position;
    EXPECT_NEAR(q.length(), 50, 1e-2);
    // 90 degrees a second for 0.983 s is 88.5 degrees: x is about 50 x cos 88.5 = 1.3 and y is
    // just under 50.
    EXPECT_NEAR(q.x, 0, 2);  // nearly a quarter turn from angle 0
    EXPECT_NEAR(q.y, 50, 2);
}

// Several variances are switched on at once, so a replay matches only if the random draws come in
// the same number and order.
TEST_F(ParticlesTest, SameSeedReplaysTheSameParticles) {
    Keys keys = steadyEmitter();
    keys["angleVariance"] = real(180);
    keys["speed"] = real(60);
    keys["speedVariance"] = real(30);
    keys["startParticleSizeVariance"] = real(5);
    keys["sourcePositionVariancex"] = real(20);
    writeFile("random.plist", plistText(keys));
    auto run = [&] {
        Random::instance().seed(42);
        ParticleSystem* ps = ParticleSystem::create("random.plist");
        scene_->addChild(ps);
        frames(45);
        std::vector<float> values;
        for (const Particle& p : ps->getParticles()) values.insert(values.end(), {p.position.x, p.position.y, p.size});
        // Takes the first system out before the second run; left in the scene, it would go on
        // emitting and draw from the shared generator between the other's births.
        ps->removeFromParent();
        return values;
    };
    const std::vector<float> a = run();
    const std::vector<float> b = run();
    // 45 frames are 0.75 s, which gives 7 whole births at 10 a second, with three values each: 7 x
    // 3 = 21.
    ASSERT_EQ(a.size(), 21u);
    EXPECT_EQ(a, b);
    // Index 0 is the x of the first particle and index 3 the x of the second.
    EXPECT_NE(a[0], a[3]);  // the variances really spread the particles
}

TEST_F(ParticlesTest, EachParticleIsAQuadOfItsPictureSizeSpinAndColour) {
    auto* picture = new Texture(8, 4);
    TextureCache::instance().put("spark.png", picture);
    // Gives up the creator's hold; the cache keeps the texture alive, so the pointer can still be
    // compared with the quad's.
    picture->release();
    Keys keys = steadyEmitter();
    keys["textureFileName"] = "<string>spark.png</string>";
    keys["startParticleSize"] = real(20);
    keys["rotationStart"] = real(90);
    // Start and end rotation are equal, so the spin is 90 degrees whatever the particle's age. The
    // colours are likewise the same at birth and death.
    keys["rotationEnd"] = real(90);
    keys["startColorGreen"] = real(0);
    keys["startColorBlue"] = real(0);
    keys["startColorAlpha"] = real(0.5f);
    keys["finishColorGreen"] = real(0);
    keys["finishColorBlue"] = real(0);
    keys["finishColorAlpha"] = real(0.5f);
    keys["blendFuncSource"] = "<integer>770</integer>";
    keys["blendFuncDestination"] = "<integer>1</integer>";
    ParticleSystem* ps = addSystem("quad.plist", keys);
    ps->setPosition(200, 100);
    frames(6);
    const std::vector<DrawQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    const DrawQuad& q = quads[0];
    EXPECT_EQ(q.texture, picture);
    EXPECT_EQ(q.source, Rect(0, 0, 8, 4));
    // The 8 x 4 picture is twice as wide as it is high, so a size of 20 gives a height of 20 x 4 /
    // 8 = 10.
    EXPECT_EQ(q.size, Size(20, 10));  // width from the size, height from the picture's aspect
    // The colour is not multiplied by its alpha here: red stays 255, while alpha 0.5 x 255 = 127.5
    // rounds up to 128.
    EXPECT_EQ(q.color, (Color4B{255, 0, 0, 128}));
    EXPECT_EQ(q.blend, BlendFunc::additive());
    const Vec2 centre = q.transform.apply({10, 5});
    EXPECT_NEAR(centre.x, 200, 1e-3);
    EXPECT_NEAR(centre.y, 100, 1e-3);
    // A quarter turn clockwise: the quad's width now runs downwards.
    const Vec2 right = q.transform.apply({20, 5});
    // The point (20, 5) is the middle of the right edge, 10 from the centre at (10, 5). Turned
    // clockwise it lies 10 below the emitter, at y = 100 - 10 = 90.
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 90, 1e-3);
}

// The text of one damaged file and a piece of the message it must cause.
struct DamageCase {
    const char* name;
    std::string text;
    const char* reason;  // part of the one stderr line
};

class ParticleDamageTest : public ParticlesTest, public ::testing::WithParamInterface<DamageCase> {};

// A damaged file must not crash or give null: the caller gets a usable system that holds and draws
// nothing.
TEST_P(ParticleDamageTest, DamagedFileGivesAnEmptySystemOneLineAndAMissingEntry) {
    writeFile("bad.plist", GetParam().text);
    ::testing::internal::CaptureStderr();
    ParticleSystem* ps = ParticleSystem::create("bad.plist");
    // Loads the same file a second time while stderr is still captured, so the count of one line
    // also proves that the report is not repeated.
    ParticleSystem* again = ParticleSystem::create("bad.plist");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(ps, nullptr);
    scene_->addChild(ps);
    scene_->addChild(again);
    // Runs both empty systems in the scene, which shows that stepping a system without a config is
    // harmless.
    frames(30);
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0);
    EXPECT_TRUE(drawnQuads().empty());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find("bad.plist"), std::string::npos) << err;
    EXPECT_NE(err.find(GetParam().reason), std::string::npos) << err;
    // The event log names it once, as it names a missing file.
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(" missing bad.plist"), std::string::npos) << log_[0];
}

// A valid file that the truncated case cuts in half, so the closing tags are lost and the XML
// reader itself must refuse it.
const std::string kGood = plistText(steadyEmitter());

// The cases go from text that is not XML, through wrong types and unknown numbers, to values out
// of range. Most change one key of a good file, so the reason can point only at that key.
INSTANTIATE_TEST_SUITE_P(
    Files, ParticleDamageTest,
    ::testing::Values(
        DamageCase{"truncated", kGood.substr(0, kGood.size() / 2), "broken XML"},
        DamageCase{"empty", "", "broken XML"},
        DamageCase{"number_as_string", plistText([] {
                       Keys k = steadyEmitter();
                       k["maxParticles"] = "<string>many</string>";
                       return k;
                   }()),
                   "maxParticles must be a number"},
        DamageCase{"texture_as_number", plistText([] {
                       // The opposite mix-up to the case before: a number where text is needed.
                       Keys k = steadyEmitter();
                       k["textureFileName"] = real(3);
                       return k;
                   }()),
                   "textureFileName must be a string"},
        DamageCase{"garbled_number", plistText([] {
                       // The text begins with a valid number. The whole of it must be refused, not
                       // read as 12.
                       Keys k = steadyEmitter();
                       k["speed"] = "<real>12abc</real>";
                       return k;
                   }()),
                   "does not hold a number"},
        DamageCase{"unknown_emitter", plistText([] {
                       Keys k = steadyEmitter();
                       k["emitterType"] = real(7);
                       return k;
                   }()),
                   "emitterType"},
        DamageCase{"unknown_blend", plistText([] {
                       Keys k = steadyEmitter();
                       k["blendFuncSource"] = "<integer>774</integer>";
                       return k;
                   }()),
                   "unknown blend factor 774"},
        // Found by fuzzing: a huge number was once converted to an integer before it was checked.
        DamageCase{"huge_blend", plistText([] {
                       Keys k = steadyEmitter();
                       k["blendFuncDestination"] = "<real>1.11111e31</real>";
                       return k;
                   }()),
                   "unknown blend factor 1.11111e+31"},
        DamageCase{"no_particles", plistText([] {
                       // There is no fallback for the particle limit: without the key the file is
                       // refused, whereas a missing emission rate is derived.
                       Keys k = steadyEmitter();
                       k.erase("maxParticles");
                       return k;
                   }()),
                   "maxParticles"},
        // A misspelt lifespan key with a huge rate once kept the emitter's loop going for ever.
        DamageCase{"no_lifespan_huge_rate", plistText([] {
                       Keys k = steadyEmitter();
                       k.erase("particleLifespan");
                       k["particleLifespn"] = real(5);
                       // This rate is also past its limit, but the expected message is about the
                       // lifespan, so that check has to speak first.
                       k["emissionRate"] = "<real>1e30</real>";
                       return k;
                   }()),
                   "no particle could live"},
        DamageCase{"rate_beyond_float", plistText([] {
                       // 1e300 fits a double but not a float, whose largest value is about 3.4e38,
                       // so it must be caught before it is narrowed.
                       Keys k = steadyEmitter();
                       k["emissionRate"] = "<real>1e300</real>";
                       return k;
                   }()),
                   "emissionRate is out of range"},
        // Numbers within a float but past any look: refused with the key and the bound.
        DamageCase{"rate_past_its_range", plistText([] {
                       // The same rate as in the lifespan case, but with a good lifespan, so this
                       // time the range check is the one that answers.
                       Keys k = steadyEmitter();
                       k["emissionRate"] = "<real>1e30</real>";
                       return k;
                   }()),
                   "emissionRate is out of range: 1e+30 is beyond 100000"},
        DamageCase{"duration_far_below_endless", plistText([] {
                       Keys k = steadyEmitter();
                       k["duration"] = "<real>-1e30</real>";
                       return k;
                   }()),
                   "duration is out of range"},
        DamageCase{"duration_below_endless", plistText([] {
                       // Small enough to pass the range check, yet negative and not -1. It gets a
                       // message of its own, unlike the far larger negative number before it.
                       Keys k = steadyEmitter();
                       k["duration"] = real(-5);
                       return k;
                   }()),
                   "duration must be -1 (endless)"},
        DamageCase{"size_a_hundred_windows", plistText([] {
                       // 100 x 768 = 76800, which gives the case its name.
                       Keys k = steadyEmitter();
                       k["startParticleSize"] = "<real>76800</real>";
                       return k;
                   }()),
                   "startParticleSize is out of range"},
        DamageCase{"key_without_value", "<plist><dict><key>duration</key></dict></plist>", "has no value"},
        DamageCase{"not_a_plist", "<html><body/></html>", "no <plist> root"}),
    [](const auto& param) { return std::string(param.param.name); });

// No file is written, so this takes the path for a missing file; the caller still gets a system it
// can add to a scene.
TEST_F(ParticlesTest, MissingFileIsLoggedOnceAndGivesAnEmptySystem) {
    ::testing::internal::CaptureStderr();
    ParticleSystem* ps = ParticleSystem::create("nowhere.plist");
    // The second request must add neither a stderr line nor a log entry.
    ParticleSystem::create("nowhere.plist");
    const std::string err = ::testing::internal::GetCapturedStderr();
    ASSERT_NE(ps, nullptr);
    EXPECT_FALSE(ps->isLoaded());
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_NE(log_[0].find(" missing nowhere.plist"), std::string::npos) << log_[0];
}

}  // namespace

TEST_F(ParticlesTest, HugeRateWithParticlesBornDeadStillEndsEachFrame) {
    // Lifespans of -0.999 +- 1 s: one birth in two thousand lives, for less than a frame, so the
    // system never fills; each frame still makes only as many attempts as the system holds. A file
    // cannot ask for such a rate, but an emitter made in code can.
    Keys keys = steadyEmitter();
    // Also the number of attempts each step may make: 100000 / 2000 is about 50 living births,
    // which is why the bounds below are more than 0 and fewer than 1000.
    keys["maxParticles"] = "<integer>100000</integer>";
    keys["particleLifespan"] = "<real>-0.999</real>";
    keys["particleLifespanVariance"] = real(1);
    // The file passes because its longest life, -0.999 + 1 = 0.001 s, is above zero, so some
    // particle could live.
    ParticleConfig config = parse(keys);
    // Set after parsing, because the reader refuses rates above 100000.
    config.emissionRate = 1e30f;
    ParticleEmitter emitter(config);
    // Drives the emitter directly, with no system or scene around it. The test passes only if each
    // step returns, so an unbounded birth loop would show as a hang.
    for (int i = 0; i < 10; ++i) emitter.step(ParticleSystem::kStep, Affine{});
    EXPECT_GT(emitter.particles().size(), 0u);
    EXPECT_LT(emitter.particles().size(), 1000u);
}

// Text quoted from a file ends up in a terminal, so raw control bytes in a key name must not reach
// stderr.
TEST_F(ParticlesTest, MessagesQuoteControlBytesOfTheFileEscaped) {
    // A key holding a terminal's clear-screen sequence, and no value after it.
    writeFile("esc.plist", "<plist><dict><key>\x1b[2Jboom\x07</key></dict></plist>");
    ::testing::internal::CaptureStderr();
    ParticleSystem::create("esc.plist");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << err;
    EXPECT_EQ(err.find('\x07'), std::string::npos) << err;
    // The doubled backslashes stand for plain characters: the message must spell out \x1b and \x07
    // as visible text, so the key can still be recognised.
    EXPECT_NE(err.find("key \\x1b[2Jboom\\x07 has no value"), std::string::npos) << err;
}
