#include "engine/services/settings_store.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

#include "engine/services/event_log.h"
#include "engine/services/number_text.h"
#include "engine/services/printable_text.h"
#include "engine/services/whole_file.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Keys and values quoted here come from the file: made safe to print.
void warn(const std::string& message) { std::fprintf(stderr, "warning: settings: %s\n", printable(message).c_str()); }

int truncateToInt(float value, int fallback) {
    // Only values that fit an int convert; anything else would be undefined.
    if (!std::isfinite(value) || value < static_cast<float>(std::numeric_limits<int>::min()) ||
        value >= static_cast<float>(std::numeric_limits<int>::max()))
        return fallback;
    return static_cast<int>(value);
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

std::string SettingsStore::filePath() const {
    return folder_.empty() ? std::string() : (fs::path(folder_) / kFileName).string();
}

void SettingsStore::setFolder(const std::string& folder) {
    folder_ = folder;
    entries_.clear();
    flushFailing_ = false;
    load();
}

void SettingsStore::load() {
    const std::string path = filePath();
    std::error_code ec;
    if (path.empty() || !fs::exists(fs::symlink_status(path, ec))) return;
    const auto text = fs::is_regular_file(path, ec) ? readWholeFile(path) : std::nullopt;
    if (!text) {
        keepAside(path, "cannot be read");
        return;
    }
    std::string error;
    auto parsed = parseSettings(*text, error);
    if (!parsed) {
        keepAside(path, "is corrupt (" + error + ")");
        return;
    }
    for (const auto& skipped : parsed->skipped)
        warn("ignoring \"" + skipped.key + "\" in " + path + ": " + skipped.problem);
    // The next flush rewrites the file without the skipped values: a copy keeps them.
    if (!parsed->skipped.empty()) keepCopy(path);
    entries_ = std::move(parsed->entries);
}

// The first free "<name>.corrupt-N" next to `path`, or "" when there is none.
std::string SettingsStore::freeAsideName(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".corrupt-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, ec))) return aside;
    }
    return {};
}

void SettingsStore::keepCopy(const std::string& path) {
    std::error_code ec;
    const std::string aside = freeAsideName(path);
    if (!aside.empty() && fs::copy_file(path, aside, ec) && !ec) {
        warn("kept a copy of " + path + " as " + aside);
        return;
    }
    warn("could not keep a copy of " + path + " (" + (ec ? ec.message() : std::string("no free name")) +
         "); the next flush drops the values ignored above");
}

// Moves a bad file out of the way under the first free "<name>.corrupt-N", so that the next
// flush does not overwrite what may still be worth a look.
void SettingsStore::keepAside(const std::string& path, const std::string& reason) {
    std::error_code ec;
    if (const std::string aside = freeAsideName(path); !aside.empty()) {
        fs::rename(path, aside, ec);
        if (!ec) {
            warn(path + " " + reason + "; kept aside as " + aside + ", starting with an empty store");
            return;
        }
    }
    warn(path + " " + reason + " and could not be kept aside (" +
         (ec ? ec.message() : std::string("no free name")) +
         "); starting with an empty store, the next flush replaces it");
}

int SettingsStore::getIntegerForKey(const std::string& key, int defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (const int* i = std::get_if<int>(&it->second)) return *i;
    return truncateToInt(std::get<float>(it->second), defaultValue);
}

float SettingsStore::getFloatForKey(const std::string& key, float defaultValue) const {
    const auto it = entries_.find(key);
    if (it == entries_.end()) return defaultValue;
    if (const float* f = std::get_if<float>(&it->second)) return *f;
    return static_cast<float>(std::get<int>(it->second));
}

void SettingsStore::setIntegerForKey(const std::string& key, int value) {
    entries_[key] = value;
    EventLog::instance().write("store", "set " + key + " " + std::to_string(value));
}

void SettingsStore::setFloatForKey(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        warn("refusing non-finite value " + shortestText(value) + " for \"" + key + "\"");
        return;
    }
    entries_[key] = value;
    EventLog::instance().write("store", "set " + key + " " + shortestText(value));
}

bool SettingsStore::flush() {
    EventLog::instance().write("store", "flush");
    if (folder_.empty()) return true;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    std::string error;
    if (!replaceFileAtomically(filePath(), serializeSettings(entries_), error, rename_)) {
        // A folder that stays unwritable is reported once, not at every flush; after a flush
        // that works, a new failure is reported again.
        if (!flushFailing_) warn("flush failed, values kept in memory (said once until a flush works): " + error);
        flushFailing_ = true;
        return false;
    }
    flushFailing_ = false;
    if (flushListener_) flushListener_();
    return true;
}

}  // namespace eng
