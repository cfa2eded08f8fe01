// The settings file: whatever the text, loading never fails unsafely, and what a load keeps
// survives a save and a second load unchanged, value for value and type for type.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/services/settings_json.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto first = eng::parseSettings(text, error);
    if (!first) return 0;
    const std::string saved = eng::serializeSettings(first->entries);
    const auto second = eng::parseSettings(saved, error);
    if (!second || second->entries != first->entries || !second->skipped.empty()) std::abort();
    if (eng::serializeSettings(second->entries) != saved) std::abort();
    return 0;
}
