#pragma once
// Helpers for tests that read the generated assets.
#include <cstdint>
#include <string>
#include <vector>

namespace asset_test {

std::string asset_dir();
std::string source_dir();
bool read_file(const std::string& path, std::string& out);
// Non-comment, non-blank lines of a text file.
std::vector<std::string> listed_names(const std::string& path);
// Width and height from a PNG's header; false if it is not a PNG.
bool png_size(const std::string& bytes, uint32_t& w, uint32_t& h);

}  // namespace asset_test
