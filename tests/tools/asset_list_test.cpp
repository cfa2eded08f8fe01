// Every name the game asks for must be produced by the asset build.
#include "tests/tools/asset_files.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace assetTest;

TEST(AssetList, EveryListedNameIsProduced) {
    // Checked on its own because gameAssetNames still returns the tables' names when the list
    // cannot be read, and the loop would pass without the listed ones.
    ASSERT_FALSE(listedNames(sourceDir() + "/tools/asset_names.txt").empty())
        << "tools/asset_names.txt is missing or empty";
    const auto names = gameAssetNames();
    for (const auto& name : names) {
        const std::filesystem::path p = std::filesystem::path(assetDir()) / name;
        EXPECT_TRUE(std::filesystem::is_regular_file(p)) << "not produced: " << name;
        // With an error code, file_size does not throw on a missing file but returns the largest
        // value, so only the check above fails.
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(p, ec), 0u) << "empty: " << name;
    }
}

TEST(AssetList, PicturesAreValidPngsOfSensibleSize) {
    for (const auto& name : gameAssetNames()) {
        // The length test comes first: for a three-letter name, size() - 4 would wrap round and
        // compare would throw.
        if (name.size() < 4 || name.compare(name.size() - 4, 4, ".png") != 0) continue;
        std::string bytes;
        ASSERT_TRUE(readFile(assetDir() + "/" + name, bytes)) << name;
        uint32_t w = 0, h = 0;
        ASSERT_TRUE(pngSize(bytes, w, h)) << name << " is not a PNG";
        EXPECT_GE(w, 16u) << name;
        EXPECT_GE(h, 16u) << name;
        EXPECT_LE(w, 1024u) << name;
        EXPECT_LE(h, 1024u) << name;
    }
}
