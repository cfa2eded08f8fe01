// Writes every sound effect, tool loop and the background tune as MP3.
#include "tools/kit/output.h"
#include "tools/sound/effects.h"
#include "tools/sound/loops.h"
#include "tools/sound/mp3.h"
#include "tools/sound/music.h"

#include <utility>

namespace {

using Maker = snd::Wave (*)();

void write_all(kit::AssetWriter& out, std::initializer_list<std::pair<const char*, Maker>> sounds) {
    for (const auto& [name, make] : sounds) out.write(name, snd::encode_mp3(make()));
}

void effects(kit::AssetWriter& out) {
    write_all(out, {
                       {"tap.mp3", snd::tap_effect},
                       {"tap_sound.mp3", snd::tap_sound_effect},
                       {"button_sound.mp3", snd::button_sound_effect},
                       {"button_tap.mp3", snd::button_tap_effect},
                       {"toolPickUp.mp3", snd::tool_pick_up_effect},
                       {"p4_pimle.mp3", snd::pimple_pop_effect},
                       {"plucker.mp3", snd::plucker_effect},
                       {"cucumber.mp3", snd::cucumber_effect},
                       {"chat.mp3", snd::chat_effect},
                       {"title.mp3", snd::title_effect},
                       {"object_tap_sparkle.mp3", snd::sparkle_effect},
                   });
}

void loops(kit::AssetWriter& out) {
    write_all(out, {
                       {"p1_p2_p4_shower.mp3", snd::shower_loop},
                       {"soap_mask.mp3", snd::soap_foam_loop},
                       {"applying_mask.mp3", snd::mask_cream_loop},
                       {"p1_bubble on face.mp3", snd::towel_dry_loop},
                       {"p3_steam face.mp3", snd::steam_loop},
                   });
}

void music(kit::AssetWriter& out) { out.write("Indian_Bg_Music.mp3", snd::encode_mp3(snd::background_music(), 112)); }

}  // namespace

int main(int argc, char** argv) {
    return kit::run_groups(argc, argv, {{"effects", effects}, {"loops", loops}, {"music", music}});
}
