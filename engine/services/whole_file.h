#pragma once
// A whole file read into memory in one block. Streaming it through a stream buffer moves it a
// character at a time, which in the WebAssembly build costs a call out to JavaScript each.
#include <optional>
#include <string>

namespace eng {

// The file's bytes, or nothing when it cannot be opened or a read fails.
std::optional<std::string> readWholeFile(const std::string& path);

}  // namespace eng
