/*
 * Picks the asset folder from the environment or from the program's own location, and explains in
 * words why a folder will not do. The choice looks only at whether a folder exists; the check for
 * the game's files is separate, so a chosen folder can still have a problem. Errors from the file
 * system become fallbacks or messages through error codes.
 */
#include "engine/services/asset_folder.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

namespace {

const char* assetsVariable() {
    const char* env = std::getenv("BRIDE_ASSETS");
    // A variable set to empty text counts as not set.
    return env && *env ? env : nullptr;
}

std::string programDir() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // Where the link cannot be read, the candidates become relative to the current directory.
    return ec ? std::string(".") : program.parent_path().string();
}

}  // namespace

std::vector<std::string> assetFolderCandidatesFor(const std::string& programDir) {
    const fs::path dir(programDir);
    std::vector<std::string> folders;
    // Order matters: the first existing folder wins and the last is the fallback. A program in
    // /opt/x/bin gets /opt/x/assets as its second candidate.
    for (const fs::path& folder : {dir / ".." / "share" / "indian-bride", dir / ".." / "assets"}) {
        std::error_code ec;
        // Resolves the ".." parts even when the folder does not exist, which keeps messages
        // readable.
        const fs::path canonical = fs::weakly_canonical(folder, ec);
        folders.push_back(ec ? folder.string() : canonical.string());
    }
    return folders;
}

std::string bundledAssetFolderFor(const std::string& programDir) {
    const std::vector<std::string> folders = assetFolderCandidatesFor(programDir);
    for (const std::string& folder : folders) {
        std::error_code ec;
        if (fs::is_directory(folder, ec)) return folder;
    }
    return folders.back();
}

std::string bundledAssetFolder() {
    // Taken as given, even if no such folder exists; bundledAssetsProblem reports that.
    if (const char* env = assetsVariable()) return env;
    return bundledAssetFolderFor(programDir());
}

std::optional<std::string> assetFolderProblem(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "there is no folder " + folder;
    // Every launch plays this tune; without it the folder is not the game's.
    if (!fs::is_regular_file(fs::path(folder) / "Indian_Bg_Music.mp3", ec))
        return folder + " does not hold the game's files";
    return std::nullopt;
}

std::optional<std::string> bundledAssetsProblem(const std::string& folder) {
    const std::optional<std::string> problem = assetFolderProblem(folder);
    if (!problem) return std::nullopt;
    // With the variable set the candidates were not consulted, so listing them would mislead.
    if (assetsVariable()) return *problem + " (BRIDE_ASSETS names it)";
    std::string looked;
    for (const std::string& candidate : assetFolderCandidatesFor(programDir())) {
        const std::optional<std::string> why = assetFolderProblem(candidate);
        // A candidate without a problem is listed by its bare path.
        looked += (looked.empty() ? "" : ", ") + (why ? *why : candidate);
    }
    return "looked beside the program: " + looked + "; set BRIDE_ASSETS to the folder that holds them";
}

}  // namespace eng
