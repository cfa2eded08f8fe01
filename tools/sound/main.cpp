// Writes every sound effect, tool loop and the background tune as MP3.
#include "app/effect_variants.h"
#include "tools/kit/output.h"
#include "tools/sound/effects.h"
#include "tools/sound/loops.h"
#include "tools/sound/mp3.h"
#include "tools/sound/music.h"
#include "tools/sound/sting.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace {

using Maker = snd::Wave (*)();

// The makers are passed as function pointers, so a wave is synthesised only when its turn comes,
// and both it and its encoded bytes are temporaries that die before the next sound starts. No
// bitrate is given here, so these sounds get the encoder's default of 96 kbps.
void writeAll(kit::AssetWriter& out, std::initializer_list<std::pair<const char*, Maker>> sounds) {
    for (const auto& [name, make] : sounds) out.write(name, snd::encodeMp3(make()));
}

// The effects the game plays in several recordings, each recording from its number.
using VariantMaker = snd::Wave (*)(int variant);

void writeVariants(kit::AssetWriter& out, std::initializer_list<std::pair<const char*, VariantMaker>> sounds) {
    for (const auto& [name, make] : sounds) {
        const EffectVariants* effect = nullptr;
        for (const EffectVariants& e : kEffectVariants)
            if (std::string(e.name) == name) effect = &e;
        if (!effect) throw std::runtime_error(std::string("no recordings listed for ") + name);
        for (int k = 1; k <= effect->count; ++k) out.write(variantFile(*effect, k), snd::encodeMp3(make(k)));
    }
}

void effects(kit::AssetWriter& out) {
    writeVariants(out, {{"tap.mp3", snd::tapEffect}, {"object_tap_sparkle.mp3", snd::sparkleEffect}});
    writeAll(out, {
                       {"tap_sound.mp3", snd::tapSoundEffect},
                       {"button_sound.mp3", snd::buttonSoundEffect},
                       {"button_tap.mp3", snd::buttonTapEffect},
                       {"toolPickUp.mp3", snd::toolPickUpEffect},
                       {"p4_pimle.mp3", snd::pimplePopEffect},
                       {"plucker.mp3", snd::pluckerEffect},
                       {"cucumber.mp3", snd::cucumberEffect},
                       {"chat.mp3", snd::chatEffect},
                       {"title.mp3", snd::titleEffect},
                       {"mehndi_chime.mp3", snd::drawnChimeEffect},
                       {"finale_sting.mp3", snd::finaleSting},
                   });
}

void loops(kit::AssetWriter& out) {
    writeAll(out, {
                       {"p1_p2_p4_shower.mp3", snd::showerLoop},
                       {"soap_mask.mp3", snd::soapFoamLoop},
                       {"applying_mask.mp3", snd::maskCreamLoop},
                       {"p1_bubble on face.mp3", snd::towelDryLoop},
                       {"p3_steam face.mp3", snd::steamLoop},
                       {"mehndi_drawing.mp3", snd::hennaDrawingLoop},
                   });
}

// The tune holds nothing above 9 kHz, so half the sample rate carries all of it: two minutes in
// 0.5 MB of the bytes the page starts with, at 32 kbit/s on average (an averaged stream keeps the
// info frame that lets the players loop it without a gap).
void music(kit::AssetWriter& out) {
    out.write("Indian_Bg_Music.mp3", snd::encodeMp3(snd::halveRateCircular(snd::backgroundMusic()), 32, snd::kRate / 2,
                                                    snd::Bitrate::Average));
}

}  // namespace

// Each entry pairs a group name with its function, and the result of runGroups becomes the exit
// status.
int main(int argc, char** argv) {
    return kit::runGroups(argc, argv, {{"effects", effects}, {"loops", loops}, {"music", music}});
}
