/*
 * Tests output locations by really touching them: a missing folder is created and a file is opened
 * for writing. Each check returns a short reason that the caller puts into its own message, or
 * nothing on success.
 */
#include "app/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

std::optional<std::string> dataFolderProblem(const std::string& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (fs::exists(status) && !fs::is_directory(status)) return "it is a file, not a folder";
    // A status that could not be read also counts as not existing, so create_directories then
    // supplies the reason.
    if (!fs::exists(status)) {
        fs::create_directories(folder, ec);
        if (ec) return "cannot create it: " + ec.message();
    }
    // Adding files to a folder takes both write and search permission on it.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return "no permission to write in it";
    return std::nullopt;
}

std::optional<std::string> outputFileProblem(const std::string& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "it is a folder";
    // Opening with "wb" empties a file that already exists, so pass only a path whose old contents
    // may go.
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        const int err = errno;
        // The mode would create a missing file, so ENOENT points at the folder above it.
        if (err == ENOENT) return "no such folder";
        if (err == EACCES) return "no permission to write it";
        return std::strerror(err);
    }
    std::fclose(f);
    return std::nullopt;
}
