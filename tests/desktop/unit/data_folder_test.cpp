/*
 * Checks the path and window size rules behind the command line values. Each checker returns
 * nothing when the value is acceptable and a message otherwise, so EXPECT_FALSE means accepted.
 * The path checks build on one another: the folder made by the first call serves the later ones.
 */
#include "app/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/cli_values.h"

namespace fs = std::filesystem;

TEST(DataFolder, IsMadeWhenMissingAndRefusedWhenAFile) {
    const fs::path root = fs::temp_directory_path() / ("bride-data-" + std::to_string(getpid()));
    // The check itself creates the folder, including the missing level above it.
    EXPECT_FALSE(dataFolderProblem((root / "a" / "b").string()));
    EXPECT_TRUE(fs::is_directory(root / "a" / "b"));
    std::ofstream(root / "file") << "x";
    EXPECT_EQ(dataFolderProblem((root / "file").string()).value_or(""), "it is a file, not a folder");
    // Nothing can be created below a regular file, so this must be refused too.
    EXPECT_TRUE(dataFolderProblem((root / "file" / "below").string()));
    EXPECT_EQ(outputFileProblem((root / "a").string()).value_or(""), "it is a folder");
    EXPECT_EQ(outputFileProblem((root / "none" / "log.txt").string()).value_or(""), "no such folder");
    EXPECT_FALSE(outputFileProblem((root / "a" / "log.txt").string()));
    fs::remove_all(root);
}

TEST(WindowSize, ADesktopWindowHoldsAPortraitGameWithinTheScreen) {
    // Both limits are inclusive: a window exactly as large as the screen passes, and so does the
    // smallest size.
    EXPECT_FALSE(windowSizeProblem({1280, 1024}, {1280, 1024}, false));
    EXPECT_FALSE(windowSizeProblem({240, 320}, {1280, 1024}, false));
    EXPECT_EQ(windowSizeProblem({1281, 1024}, {1280, 1024}, false).value_or(""),
              "--size 1281x1024 is too large: at most 1280x1024");
    EXPECT_EQ(windowSizeProblem({200, 400}, {1280, 1024}, false).value_or(""),
              "--size 200x400 is too small: at least 240x320");
    // Lying down, 320 x 240 would leave the portrait game only 180 x 240.
    EXPECT_TRUE(windowSizeProblem({320, 240}, {1280, 1024}, false));
    EXPECT_FALSE(windowSizeProblem({320, 240}, {8192, 8192}, true));
}
