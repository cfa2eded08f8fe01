#pragma once
// A folder of the page's files kept in the browser's IndexedDB, so saved choices outlive the tab.
#include <string>

namespace eng {

// Mounts `folder` on IndexedDB and loads what the browser kept there, then calls `ready` (also when
// the browser keeps nothing: private windows, storage switched off; then the folder lives only as
// long as the page, and one line says so on the console).
void mountBrowserStorage(const std::string& folder, void (*ready)());
// Copies the folder's files to IndexedDB; the copy finishes in the background.
void saveBrowserStorage();

}  // namespace eng
