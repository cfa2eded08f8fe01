#pragma once
// The persistent key-value store: integer and float values under string keys, kept in
// "settings.json" in a folder the application chooses (its user-data folder).
//
// Writes change the values in memory at once; flush() saves them all. A flush replaces the file
// atomically, so a crash never leaves a half-written file. On load a missing file is an empty
// store; a file that cannot be read or is not a JSON object is renamed aside
// ("settings.json.corrupt-N"), reported in one line on stderr and replaced by an empty store;
// values that are not numbers, or out of range, are skipped with a warning each and the rest
// loads, and a copy of the file is kept under the same kind of name, since the next flush drops them.
//
// Every set writes the event-log line "store set KEY VALUE" and every flush "store flush".
// Without a folder the store lives in memory only.
#include <functional>
#include <string>

#include "engine/services/atomic_file.h"
#include "engine/services/settings_json.h"

namespace eng {

class SettingsStore {
public:
    static constexpr const char* kFileName = "settings.json";

    static SettingsStore& instance();

    // Switches to the store in `folder` ("" = memory only): values not yet flushed are dropped
    // and the folder's file is loaded. Also the way to start over with a fresh store.
    void setFolder(const std::string& folder);
    const std::string& getFolder() const { return folder_; }
    // The settings file's full path, or "" without a folder.
    std::string filePath() const;

    // The stored value, or `defaultValue` when the key was never written. A float read as an
    // integer is truncated toward zero; an integer read as a float is converted.
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    void setIntegerForKey(const std::string& key, int value);
    // Non-finite values are refused with a warning; the key keeps its old value.
    void setFloatForKey(const std::string& key, float value);
    // Saves every value. False when the file could not be replaced, with a warning on stderr the
    // first time in a row; the values stay in memory and the next flush tries again.
    bool flush();

    // Runs after every flush that saved the file (the web build copies it into the browser's storage).
    void setFlushListener(std::function<void()> listener) { flushListener_ = std::move(listener); }

    // Test hook: the step that renames the finished temporary file over the old one.
    void setRenameFunction(RenameFunction rename) { rename_ = rename; }

private:
    SettingsStore() = default;
    void load();
    void keepAside(const std::string& path, const std::string& reason);
    void keepCopy(const std::string& path);
    static std::string freeAsideName(const std::string& path);

    std::string folder_;
    SettingEntries entries_;
    RenameFunction rename_ = nullptr;
    std::function<void()> flushListener_;
    bool flushFailing_ = false;  // the last flush failed and said so
};

}  // namespace eng
