/*
 * Finds where saved pictures belong and gives each one an unused name. The desktop's
 * user-dirs.dirs file is consulted first, with Pictures under the home folder as the fallback, and
 * the game's own subfolder is added to either. Nothing is created here; the caller makes the
 * folder and writes the file.
 */
#include "app/desktop/picture_folder.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Makes an unset variable look like an empty one, so callers need a single test.
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

// With home /home/me, the line XDG_PICTURES_DIR="$HOME/Art" loses its key and quotes and becomes
// /home/me/Art. An empty result means that no usable entry was found.
std::string picturesDirFromUserDirs(const std::string& text, const std::string& home) {
    std::istringstream in(text);
    std::string line;
    std::string found;
    while (std::getline(in, line)) {
        const std::string key = "XDG_PICTURES_DIR=";
        const auto start = line.find_first_not_of(" \t");
        // Leading blanks are allowed, but a line starting with # does not match the key and is
        // skipped.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == ' ' || value.back() == '\t' || value.back() == '\r')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        // The file's own rule: a path is absolute or relative to $HOME; "$HOME/" alone means unset.
        if (value.empty() || value == home + "/" || value == home) continue;
        // What is still relative after $HOME was replaced is ignored, leaving an earlier valid
        // entry in force.
        if (value.front() != '/') continue;
        found = value;  // a later line wins, as in the desktop's own reader
    }
    return found;
}

fs::path pictureFolder() {
    const std::string home = env("HOME").empty() ? "." : env("HOME");
    const std::string config = env("XDG_CONFIG_HOME").empty() ? home + "/.config" : env("XDG_CONFIG_HOME");
    std::string pictures;
    // A file that cannot be opened leaves `pictures` empty, which leads to the fallback below.
    if (std::ifstream in(config + "/user-dirs.dirs"); in) {
        std::ostringstream ss;
        ss << in.rdbuf();
        pictures = picturesDirFromUserDirs(ss.str(), home);
    }
    if (pictures.empty()) pictures = home + "/Pictures";
    return fs::path(pictures) / "indian-bride";
}

// The name carries the local time to the second. A second picture within that second gets "-2"
// before the extension, the next "-3".
fs::path newPicturePath(const fs::path& folder) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "bride-%Y-%m-%d-%H%M%S", &local);
    std::error_code ec;
    fs::path path = folder / (std::string(stamp) + ".png");
    // With `ec` given, a failed lookup counts as not existing, so the loop ends instead of
    // throwing; writing the file then shows the real problem.
    for (int n = 2; fs::exists(path, ec); ++n) path = folder / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return path;
}
