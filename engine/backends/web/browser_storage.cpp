/*
 * Keeps a folder of Emscripten's in-memory file system in step with IndexedDB. Mounting stores the
 * callback, attaches the folder and reads the browser's copy in; the page's script then calls back
 * into C++ to report that the files can be used. Saving goes the other way and is asynchronous,
 * with two flags on Module that keep copies from overlapping.
 */
#include "engine/backends/web/browser_storage.h"

#include <emscripten.h>

namespace {
void (*whenReady)() = nullptr;
}

extern "C" EMSCRIPTEN_KEEPALIVE void bride_web_storage_ready() {
    if (auto ready = whenReady) {
        // Cleared before the call, so the callback runs at most once per mount and may itself
        // start another mount.
        whenReady = nullptr;
        ready();
    }
}

// clang-format off
EM_JS(void, storageMount, (const char* path), {
    var folder = UTF8ToString(path);
    try {
        FS.mkdirTree(folder);
        if (typeof indexedDB === "undefined") throw new Error("IndexedDB is not available");
        FS.mount(IDBFS, {}, folder);
    } catch (e) {
        console.warn("bride: saved choices will not outlive this page: " + e.message);
        _bride_web_storage_ready();
        return;
    }
    Module.brideStorageSaving = false;
    Module.brideStorageAgain = false;
    FS.syncfs(true, function(err) {
        if (err) console.warn("bride: could not read the saved choices: " + err);
        // Runs after a failed read too, so the program still starts, with whatever the folder
        // holds.
        _bride_web_storage_ready();
    });
});
// One copy at a time; a save asked for during a copy runs once it ends.
EM_JS(void, storageSave, (), {
    if (!Module.hasOwnProperty("brideStorageSaving")) return;
    if (Module.brideStorageSaving) { Module.brideStorageAgain = true; return; }
    Module.brideStorageSaving = true;
    var done = function(err) {
        if (err) console.warn("bride: could not keep the saved choices: " + err);
        // Any number of saves asked for during a copy become one more copy: three requests set the
        // same flag, and one further sync picks up all their changes.
        if (Module.brideStorageAgain) { Module.brideStorageAgain = false; FS.syncfs(false, done); return; }
        Module.brideStorageSaving = false;
        if (Module.onBrideStorageSaved) Module.onBrideStorageSaved();
    };
    FS.syncfs(false, done);
});
// clang-format on

namespace eng {

void mountBrowserStorage(const std::string& folder, void (*ready)()) {
    whenReady = ready;
    storageMount(folder.c_str());
}

void saveBrowserStorage() { storageSave(); }

}  // namespace eng
