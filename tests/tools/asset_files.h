#pragma once
// Helpers for tests that read the generated assets.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/png_size.h"

namespace assetTest {

std::string assetDir();
std::string sourceDir();
bool readFile(const std::string& path, std::string& out);
// Non-comment, non-blank lines of a text file.
std::vector<std::string> listedNames(const std::string& path);
// Every asset the game asks for by name: tools/asset_names.txt's, each stage row's level card and
// its caption, and each saved-look part's item pictures (its thumbnails and both stages' layers of
// items 1 to its item count, and its none item's thumbnail).
std::vector<std::string> gameAssetNames();
using testSupport::pngSize;

}  // namespace assetTest
