#pragma once
// The game's stages in play order: a new stage is one row here (and its own folder in stages/, its
// screen on the route table). Constant data only, so the picture generators read the level cards
// from here without linking the game.
#include "app/stage_table.h"

inline constexpr StageRow kStageRows[] = {
    {.route = Route::Spa,
     .level = 1,
     .name = "spa",
     .scene = "Spa",
     .analytics = {"SpaView", "SpaViewStart", "SpaViewEnd"},
     .next = Route::Mackup,
     .card = {"Level_thumb1.png", "Level_text1.png", "Spa", 0xe6f8ff, 0xa8dcf4, 0x2bb3d1}},
    {.route = Route::Mackup,
     .level = 2,
     .name = "makeup",
     .scene = "Mackup",
     .analytics = {"MackupView", "MackupViewStart", "MackupViewEnd"},
     .next = Route::Dressup,
     .card = {"Level_thumb2.png", "Level_text2.png", "Makeup", 0xffeef6, 0xffc0dc, 0xe8398f}},
    {.route = Route::Dressup,
     .level = 3,
     .name = "dressup",
     .scene = "Dressup",
     .analytics = {"DressupView", "DressupViewStart", "DressupViewEnd"},
     .next = Route::HandMahendi,
     .card = {"Level_thumb3.png", "Level_text3.png", "Dress Up", 0xf4ecff, 0xd4bcf4, 0x9a5ae0}},
    {.route = Route::HandMahendi,
     .level = 4,
     .name = "mehndi",
     .scene = "HandMahendi",
     .analytics = {"HandMahendiView", "HandMahendiViewStart", "HandMahendiViewEnd"},
     .next = std::nullopt,
     .card = {"Level_thumb4.png", "Level_text4.png", "Mehndi", 0xfff4e6, 0xffd6a8, 0xe8701f}},
};
