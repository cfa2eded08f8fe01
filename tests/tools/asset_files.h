#pragma once
// Helpers for tests that read the generated assets.
#include <cstdint>
#include <string>
#include <vector>

namespace assetTest {

std::string assetDir();
std::string sourceDir();
bool readFile(const std::string& path, std::string& out);
// Non-comment, non-blank lines of a text file.
std::vector<std::string> listedNames(const std::string& path);
// Width and height from a PNG's header; false if it is not a PNG.
bool pngSize(const std::string& bytes, uint32_t& w, uint32_t& h);

}  // namespace assetTest
