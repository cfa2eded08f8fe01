/*
 * Chooses the folder of bundled assets and checks a given folder for use. An environment override
 * wins; otherwise the search starts from the directory of the running executable.
 */
#include "engine/services/asset_folder.h"

#include <cstdlib>
#include <filesystem>

namespace eng {

namespace fs = std::filesystem;

std::string bundledAssetFolderFor(const std::string& programDir) {
    const fs::path dir(programDir);
    const fs::path installed = dir / ".." / "share" / "indian-bride";
    const fs::path built = dir / ".." / "assets";
    std::error_code ec;
    if (fs::is_directory(installed, ec)) return fs::weakly_canonical(installed, ec).string();
    const fs::path canonical = fs::weakly_canonical(built, ec);
    // weakly_canonical accepts a path whose tail does not exist, so a missing build folder still
    // yields a path for assetFolderProblem() to report on.
    return ec ? built.string() : canonical.string();
}

std::string bundledAssetFolder() {
    if (const char* env = std::getenv("BRIDE_ASSETS"); env && *env) return env;
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, the search starts from the working directory instead.
    return bundledAssetFolderFor(ec ? std::string(".") : program.parent_path().string());
}

std::optional<std::string> assetFolderProblem(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return "there is no folder " + folder;
    // Every launch plays this tune; without it the folder is not the game's.
    if (!fs::is_regular_file(fs::path(folder) / "Indian_Bg_Music.mp3", ec))
        return folder + " does not hold the game's files";
    return std::nullopt;
}

}  // namespace eng
