#pragma once
// Where the desktop game keeps the pictures the player saves: the user's pictures folder (as the
// desktop's user-dirs file names it, else ~/Pictures), in a folder of the game's own.
#include <filesystem>
#include <string>

// XDG_PICTURES_DIR from the text of a user-dirs.dirs file, with $HOME expanded; empty when absent.
std::string picturesDirFromUserDirs(const std::string& userDirsText, const std::string& home);

// $XDG_CONFIG_HOME/user-dirs.dirs (or ~/.config/user-dirs.dirs), else ~/Pictures; then indian-bride.
std::filesystem::path pictureFolder();

// A file name in `folder` that does not exist yet, from the local time: bride-2026-05-01-183005.png,
// with -2, -3 ... when pictures are saved within one second.
std::filesystem::path newPicturePath(const std::filesystem::path& folder);
