#pragma once
// The game's stages in play order: a new stage is one row here, with the declaration of its screen
// and the include of its list of pictures to decode before it opens, both of which its own folder in
// stages/ defines (stages/spa/spa.cpp, stages/spa/spa_pictures.h), and its name in the Route enum
// (app/routing.h). The routing table takes the stages' screens and pictures from these rows, and
// the web build its packs' lists from them (bride-sim --list-pictures prints every screen's).
#include <array>
#include <cstddef>

#include "app/stage_table.h"
#include "stages/dressup/dressup_pictures.h"
#include "stages/makeup/makeup_pictures.h"
#include "stages/mehndi/mehndi_pictures.h"
#include "stages/spa/spa_pictures.h"

template <> eng::Scene* createStageScene<Route::Spa>();
template <> eng::Scene* createStageScene<Route::Mackup>();
template <> eng::Scene* createStageScene<Route::Dressup>();
template <> eng::Scene* createStageScene<Route::HandMahendi>();

inline constexpr StageRow kStageRows[] = {
    {.route = Route::Spa,
     .level = 1,
     .name = "spa",
     .scene = "Spa",
     .analytics = {"SpaView", "SpaViewStart", "SpaViewEnd"},
     .next = Route::Mackup,
     .card = {"Level_thumb1.png", "Level_text1.png", "Spa", 0xe6f8ff, 0xa8dcf4, 0x2bb3d1},
     .create = &createStageScene<Route::Spa>,
     .pictures = screenPictures::kSpaPictures},
    {.route = Route::Mackup,
     .level = 2,
     .name = "makeup",
     .scene = "Mackup",
     .analytics = {"MackupView", "MackupViewStart", "MackupViewEnd"},
     .next = Route::Dressup,
     .card = {"Level_thumb2.png", "Level_text2.png", "Makeup", 0xffeef6, 0xffc0dc, 0xe8398f},
     .create = &createStageScene<Route::Mackup>,
     .pictures = screenPictures::kMackupPictures},
    {.route = Route::Dressup,
     .level = 3,
     .name = "dressup",
     .scene = "Dressup",
     .analytics = {"DressupView", "DressupViewStart", "DressupViewEnd"},
     .next = Route::HandMahendi,
     .card = {"Level_thumb3.png", "Level_text3.png", "Dress Up", 0xf4ecff, 0xd4bcf4, 0x9a5ae0},
     .create = &createStageScene<Route::Dressup>,
     .pictures = screenPictures::kDressupPictures},
    {.route = Route::HandMahendi,
     .level = 4,
     .name = "mehndi",
     .scene = "HandMahendi",
     .analytics = {"HandMahendiView", "HandMahendiViewStart", "HandMahendiViewEnd"},
     .next = std::nullopt,
     .card = {"Level_thumb4.png", "Level_text4.png", "Mehndi", 0xfff4e6, 0xffd6a8, 0xe8701f},
     .create = &createStageScene<Route::HandMahendi>,
     .pictures = screenPictures::kHandMahendiPictures},
};

// The rows' names and level cards alone, for the picture generators and the asset checks, which do
// not link the stages: read at compile time, they leave the rows and the screens they name out of
// those programs.
struct StageCard {
    const char* stage;  // the row's name
    LevelCard card;
};
inline constexpr auto kStageCards = [] {
    std::array<StageCard, std::size(kStageRows)> cards{};
    for (size_t i = 0; i < cards.size(); ++i) cards[i] = {kStageRows[i].name, kStageRows[i].card};
    return cards;
}();
