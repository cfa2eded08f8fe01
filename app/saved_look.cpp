/*
 * Holds the starting value of each saved look key and writes them back to the settings store,
 * group by group, while resetting the matching in-memory choices.
 */
#include "app/saved_look.h"

#include <utility>

#include "app/shared_state.h"
#include "engine/services/settings_store.h"

namespace {

using KeyValue = std::pair<const char*, int>;

// Face and jewellery keys, flushed together.
constexpr KeyValue kFirstGroup[] = {
    {"Earring", 11}, {"Neck", 11},     {"dressup_hair", 10}, {"EyeBall", 11},
    {"EyeLash", 11}, {"EyeBrow", 11},  {"EyeLiner", 11},     {"Bindi", 11},
    {"Latanan", 11}, {"EyeShadow", 0}, {"Blush", 0},
};
// Lips, nose, tikka and dress keys, flushed together.
constexpr KeyValue kSecondGroup[] = {
    {"Lipstik", 11}, {"NoseRing", 11}, {"Tikka", 11}, {"Dress", 1}, {"Latakan", 11},
};

// N is deduced from the array, so groups of 11 and 5 keys share this code and a key added to a
// table is written without further change.
template <size_t N>
void writeAndFlush(const KeyValue (&group)[N]) {
    auto& store = eng::SettingsStore::instance();
    for (const auto& [key, value] : group) store.setIntegerForKey(key, value);
    store.flush();
}

}  // namespace

void resetSavedLook() {
    Mahendd_legNo = 0;
    Mahendd_handNo = 0;
    writeAndFlush(kFirstGroup);
    writeAndFlush(kSecondGroup);
    // Matches the 1 just stored under "Dress", so memory and store agree.
    DressType = 1;
}
