#include "engine/services/whole_file.h"

#include <cstdio>
#include <memory>

namespace eng {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    // Straight into the string at the size the file has now, then on to its end in blocks, so a
    // file that is not seekable or has grown is read whole too.
    std::string bytes;
    long size = 0;
    if (std::fseek(file.get(), 0, SEEK_END) == 0 && (size = std::ftell(file.get())) > 0 &&
        std::fseek(file.get(), 0, SEEK_SET) == 0) {
        bytes.resize(static_cast<size_t>(size));
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    } else {
        std::clearerr(file.get());
    }
    char block[16 * 1024];
    size_t got = 0;
    while (!std::ferror(file.get()) && (got = std::fread(block, 1, sizeof block, file.get())) > 0)
        bytes.append(block, got);
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace eng
