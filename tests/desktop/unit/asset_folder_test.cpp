/*
 * Checks how the game picks its asset folder from the folder of its binary, and what it says about
 * a folder it cannot use. Each test builds its own small tree under a root named after the process
 * id, which the fixture removes afterwards.
 */
#include "engine/services/asset_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("bride-assets-" + std::to_string(getpid()));
        fs::create_directories(root / "bin");
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(AssetFolder, AnInstalledGameFindsItsShareFolder) {
    fs::create_directories(root / "share" / "indian-bride");
    // This folder exists as well, so the test shows that the share folder wins over it.
    fs::create_directories(root / "assets");
    EXPECT_EQ(eng::bundledAssetFolderFor((root / "bin").string()), (root / "share" / "indian-bride").string());
}

TEST_F(AssetFolder, ABuildTreeFindsTheAssetsBesideItsBin) {
    fs::create_directories(root / "assets");
    EXPECT_EQ(eng::bundledAssetFolderFor((root / "bin").string()), (root / "assets").string());
}

TEST_F(AssetFolder, AFolderWithoutTheGamesFilesIsNamedInTheProblem) {
    const fs::path assets = root / "assets";
    EXPECT_NE(eng::assetFolderProblem(assets.string()).value_or("").find("no folder"), std::string::npos);
    fs::create_directories(assets);
    EXPECT_NE(eng::assetFolderProblem(assets.string()).value_or("").find("does not hold"), std::string::npos);
    // One file of this name is enough for the folder to pass, whatever it holds.
    std::ofstream(assets / "Indian_Bg_Music.mp3") << "tune";
    EXPECT_FALSE(eng::assetFolderProblem(assets.string()));
}
