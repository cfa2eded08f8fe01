/*
 * Holds one picture per limb in a static array indexed by the limb's enum value.
 */
#include "app/henna_snapshots.h"

#include <array>

namespace {
std::array<eng::Ptr<eng::Texture>, 2> snapshots;
}

void keepHennaSnapshot(HennaLimb limb, eng::Ptr<eng::Texture> picture) { snapshots[size_t(limb)] = std::move(picture); }

// The array keeps its own reference; do not hold this plain pointer past the next keep or clear.
eng::Texture* hennaSnapshot(HennaLimb limb) { return snapshots[size_t(limb)].get(); }

void clearHennaSnapshots() {
    for (auto& s : snapshots) s = nullptr;
}
