#pragma once
// The picture groups of the screens around the stages; each writes its files.
#include "tools/kit/output.h"

namespace art {

void backgrounds(kit::AssetWriter& out);  // full-screen backgrounds and the dimmer
void buttons(kit::AssetWriter& out);      // menu, sound, music, arrows, settings
void bars(kit::AssetWriter& out);         // progress bars of both loading screens
void titles(kit::AssetWriter& out);       // game logos and the loading caption frames
void levels(kit::AssetWriter& out);       // stage cards and their captions
void popup(kit::AssetWriter& out);        // the exit pop-up and its buttons
void hints(kit::AssetWriter& out);        // pointing hand, done button, icon-ad frame
void keepsake(kit::AssetWriter& out);     // finale and album: buttons, backdrops, confetti

}  // namespace art
