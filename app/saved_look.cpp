/*
 * Resets the look in both its homes, the shared globals and the settings keys, whose last row ends
 * with a flush.
 */
#include "app/saved_look.h"

#include "app/shared_state.h"
#include "engine/services/settings_store.h"

void resetSavedLook() {
    Mahendd_legNo = 0;
    Mahendd_handNo = 0;
    auto& store = eng::SettingsStore::instance();
    for (const LookRow& row : kSavedLook) {
        store.setIntegerForKey(row.key, row.resetValue);
        if (row.flushAfter) store.flush();
    }
    DressType = 1;
}
