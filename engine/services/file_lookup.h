#pragma once
// Finds files by bare name in an ordered list of folders: the writable folder first, then the
// bundled assets (always searched last, even when the list is replaced).
#include <optional>
#include <string>
#include <vector>

namespace eng {

class FileLookup {
public:
    static FileLookup& instance();
    // Replaces the searched folders; the bundled asset folder stays behind them.
    void setSearchPaths(std::vector<std::string> folders) { folders_ = std::move(folders); }
    const std::vector<std::string>& getSearchPaths() const { return folders_; }
    void setBundledFolder(std::string folder) { bundled_ = std::move(folder); }
    const std::string& getBundledFolder() const { return bundled_; }
    void setWritablePath(std::string folder) { writable_ = std::move(folder); }
    const std::string& getWritablePath() const { return writable_; }
    // Full path of the first existing file with this (relative) name, or nothing.
    std::optional<std::string> fullPathFor(const std::string& name) const;
    // The whole file, or nothing when it is missing or unreadable.
    std::optional<std::string> readFile(const std::string& name) const;

private:
    FileLookup();
    std::vector<std::string> folders_;
    std::string bundled_;
    std::string writable_;
};

}  // namespace eng
