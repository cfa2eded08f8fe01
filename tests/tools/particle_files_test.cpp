// Particle files must be well-formed property lists whose texture exists.
#include "engine/particles/particle_config.h"
#include "engine/particles/plist_reader.h"
#include "tests/tools/asset_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

using namespace assetTest;

namespace {
// Finds a key's simple value by pattern, not by parsing: "<key>duration</key> <real>-1</real>"
// gives "-1". An absent key, an empty value and a value of another kind, such as <true/>, all give
// an empty string. The key enters the pattern unescaped, so it must hold no regex special
// characters.
std::string valueOf(const std::string& plist, const std::string& key) {
    const std::regex re("<key>" + key + "</key>\\s*<(real|integer|string)>([^<]*)</");
    std::smatch m;
    return std::regex_search(plist, m, re) ? m[2].str() : std::string();
}
}  // namespace

TEST(ParticleFiles, EachSystemHasItsKeysAndTexture) {
    int seen = 0;
    for (const auto& name : listedNames(sourceDir() + "/tools/asset_names.txt")) {
        if (name.find(".plist") == std::string::npos) continue;
        ++seen;
        std::string plist;
        ASSERT_TRUE(readFile(assetDir() + "/" + name, plist)) << name;
        EXPECT_NE(plist.find("<plist version=\"1.0\">"), std::string::npos) << name;
        for (const char* key : {"maxParticles", "particleLifespan", "duration", "startParticleSize", "finishParticleSize",
                                "blendFuncSource", "blendFuncDestination", "emitterType"})
            EXPECT_FALSE(valueOf(plist, key).empty()) << name << " lacks " << key;
        const std::string texture = valueOf(plist, "textureFileName");
        ASSERT_FALSE(texture.empty()) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(assetDir() + "/" + texture)) << name << " names missing " << texture;
        EXPECT_GT(std::stoi(valueOf(plist, "maxParticles")), 0) << name;
    }
    // Without this, a list that names no .plist would pass with nothing checked.
    EXPECT_GT(seen, 0);
}

TEST(ParticleFiles, BurstsEndAndSpraysRunOn) {
    // Taps and successes play a burst that finishes; the shower and steam run until stopped.
    struct Case {
        const char* file;
        bool endless;
    };
    for (const Case c : {Case{"SnowTouch.plist", false}, Case{"complete_star_running_particle.plist", false},
                         Case{"bl.plist", false}, Case{"star_tails.plist", false},
                         Case{"shower2.plist", true}, Case{"steam.plist", true},
                         Case{"Glitter.plist", true}}) {
        std::string plist;
        ASSERT_TRUE(readFile(assetDir() + "/" + c.file, plist)) << c.file;
        // Read as a double, so an integer -1 and a real -1.00 compare alike; -1 is exact in a
        // double, which makes the equality test below sound.
        const double duration = std::stod(valueOf(plist, "duration"));
        if (c.endless)
            EXPECT_EQ(duration, -1) << c.file;
        else
            EXPECT_GT(duration, 0) << c.file;
    }
}

TEST(ParticleFiles, StageBurstsEndSoonAndRemoveThemselves) {
    // The makeup stage adds a star trail and a sparkle at every pick and never removes them, so each
    // must stop, and leave the stage, within a moment.
    for (const char* file : {"star_tails.plist", "bl.plist"}) {
        std::string text, error;
        ASSERT_TRUE(readFile(assetDir() + "/" + file, text)) << file;
        // Goes through the engine's own reader and conversion, so the checks below see the fields
        // as the engine fills them. Each result is asserted before it is dereferenced.
        auto dict = eng::readPlistDict(text, error);
        ASSERT_TRUE(dict) << file << ": " << error;
        auto config = eng::particleConfigFromPlist(*dict, error);
        ASSERT_TRUE(config) << file << ": " << error;
        EXPECT_TRUE(config->autoRemoveOnFinish) << file;
        // An endless -1 has to be ruled out here, because it would only lower the sum below and
        // slip under the limit.
        EXPECT_GT(config->duration, 0) << file;
        // A particle born as emission ends may still live its longest life, so that is added:
        // duration 0.5, life 0.8 and variance 0.3 give 1.6, which passes.
        EXPECT_LT(config->duration + config->life.value + config->life.variance, 2.0) << file;
    }
}
