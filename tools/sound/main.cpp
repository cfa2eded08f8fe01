// Writes every sound effect, tool loop and the background tune as MP3.
#include "tools/kit/output.h"
#include "tools/sound/effects.h"
#include "tools/sound/loops.h"
#include "tools/sound/mp3.h"
#include "tools/sound/music.h"
#include "tools/sound/sting.h"

#include <utility>

namespace {

using Maker = snd::Wave (*)();

void writeAll(kit::AssetWriter& out, std::initializer_list<std::pair<const char*, Maker>> sounds) {
    for (const auto& [name, make] : sounds) out.write(name, snd::encodeMp3(make()));
}

void effects(kit::AssetWriter& out) {
    writeAll(out, {
                       {"tap.mp3", snd::tapEffect},
                       {"tap_sound.mp3", snd::tapSoundEffect},
                       {"button_sound.mp3", snd::buttonSoundEffect},
                       {"button_tap.mp3", snd::buttonTapEffect},
                       {"toolPickUp.mp3", snd::toolPickUpEffect},
                       {"p4_pimle.mp3", snd::pimplePopEffect},
                       {"plucker.mp3", snd::pluckerEffect},
                       {"cucumber.mp3", snd::cucumberEffect},
                       {"chat.mp3", snd::chatEffect},
                       {"title.mp3", snd::titleEffect},
                       {"object_tap_sparkle.mp3", snd::sparkleEffect},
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
                   });
}

void music(kit::AssetWriter& out) { out.write("Indian_Bg_Music.mp3", snd::encodeMp3(snd::backgroundMusic(), 112)); }

}  // namespace

int main(int argc, char** argv) {
    return kit::runGroups(argc, argv, {{"effects", effects}, {"loops", loops}, {"music", music}});
}
