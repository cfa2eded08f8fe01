/*
 * Replaces a whole file by way of a temporary one beside it. The order matters: the data is
 * written, synced and closed before the rename, and the folder is synced after it. A failure
 * between creating the temporary file and renaming it unlinks that file and returns false.
 */
#include "engine/services/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

std::string describe(const char* step, const std::string& path) {
    // Reads errno, so callers use it before close() or unlink(), which may overwrite the value.
    return std::string(step) + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, const std::string& contents) {
    size_t done = 0;
    while (done < contents.size()) {
        // write() may take fewer bytes than asked: if 4 of 10 are taken, the next pass writes 6
        // from offset 4.
        const ssize_t n = ::write(fd, contents.data() + done, contents.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes a finished rename durable; a folder that cannot be opened or synced costs only durability.
void syncFolderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare file name has an empty parent path, which open() would reject.
    if (folder.empty()) folder = std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string temporaryPathFor(const std::string& path) { return path + ".tmp"; }

bool replaceFileAtomically(const std::string& path, const std::string& contents, std::string& error,
                           RenameFunction renameStep) {
    const std::string temp = temporaryPathFor(path);
    // O_TRUNC: a temporary file left by an earlier interrupted write is simply overwritten.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = describe("cannot create", temp);
        return false;
    }
    if (!writeAll(fd, contents) || ::fsync(fd) != 0) {
        error = describe("cannot write", temp);
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // close() can still report a write error, so it is checked while the old file is in place.
    if (::close(fd) != 0) {
        error = describe("cannot write", temp);
        ::unlink(temp.c_str());
        return false;
    }
    if ((renameStep ? renameStep : &::rename)(temp.c_str(), path.c_str()) != 0) {
        error = describe("cannot replace", path);
        ::unlink(temp.c_str());
        return false;
    }
    syncFolderOf(path);
    return true;
}

}  // namespace eng
