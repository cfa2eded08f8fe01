#pragma once
// Replacing a file so that a crash at any moment leaves either the old file or the new one,
// never a mix: the text goes to "<name>.tmp" beside it, is synced to disk, and is then renamed
// over the old file (rename within one folder is atomic); the folder is synced last so that the
// rename itself survives a power cut.
#include <string>

namespace eng {

// The step that swaps the temporary file in; ::rename normally. Returns 0 or -1 with errno set.
using RenameFunction = int (*)(const char* from, const char* to);

std::string temporaryPathFor(const std::string& path);

// False with a one-line `error` when any step failed; the old file is then untouched.
bool replaceFileAtomically(const std::string& path, const std::string& contents, std::string& error,
                           RenameFunction renameStep = nullptr);

}  // namespace eng
