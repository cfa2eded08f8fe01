#pragma once
// Where the pictures, sounds and other files that ship with the game are, found from the running
// program's own location so that a build tree or an installed copy can be moved anywhere.
#include <optional>
#include <string>
#include <vector>

namespace eng {

// $BRIDE_ASSETS when set; else, beside the program in PROGRAM_DIR, ../share/indian-bride (an
// installed game) or ../assets (a build tree), whichever exists; else the latter.
std::string bundledAssetFolder();
// The same rule for a program in `programDir`, without the environment.
std::string bundledAssetFolderFor(const std::string& programDir);
// The folders that rule tries beside a program in `programDir`, in order.
std::vector<std::string> assetFolderCandidatesFor(const std::string& programDir);
// Why the folder cannot be the game's assets (missing, or without the game's music), or nothing.
std::optional<std::string> assetFolderProblem(const std::string& folder);
// Why the running program has no assets in `folder` (the one bundledAssetFolder() chose), naming
// every place it looked and how to name another; nothing when the folder holds them.
std::optional<std::string> bundledAssetsProblem(const std::string& folder);

}  // namespace eng
