#pragma once
// The writable folder of the settings store and the analytics file, checked before the game
// starts so that a bad one costs one clear line rather than a game that silently forgets.
#include <optional>
#include <string>

// Makes the folder (and its parents) when missing. Nothing when it is a folder the game can write
// in; else why not, e.g. "it is a file, not a folder" or "no permission to write in it".
std::optional<std::string> dataFolderProblem(const std::string& folder);

// Why a file cannot be opened for writing (no such folder, a folder of that name, no permission),
// or nothing when it can; the file is created empty.
std::optional<std::string> outputFileProblem(const std::string& path);
