/*
 * Registers the numbered recordings of each effect in the table under the one name the game plays.
 */
#include "app/effect_variants.h"

#include <vector>

#include "engine/services/sound_variants.h"

void installEffectVariants() {
    for (const EffectVariants& effect : kEffectVariants) {
        std::vector<std::string> files;
        for (int k = 1; k <= effect.count; ++k) files.push_back(variantFile(effect, k));
        eng::SoundVariants::instance().set(effect.name, std::move(files));
    }
}
