// Draws the pictures of the screens around the stages and of the stages.
#include "tools/pictures/dressup_groups.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/spa_groups.h"

int main(int argc, char** argv) {
    return kit::run_groups(argc, argv,
                           {{"backgrounds", art::backgrounds}, {"buttons", art::buttons}, {"bars", art::bars},
                            {"titles", art::titles}, {"levels", art::levels}, {"popup", art::popup},
                            {"hints", art::hints}, {"spa_face", art::spa_face}, {"spa_blemishes", art::spa_blemishes},
                            {"spa_masks", art::spa_masks}, {"spa_tools", art::spa_tools}, {"spa_panel", art::spa_panel},
                            {"spa_scene", art::spa_scene},
                            {"dressup_scene", art::dressup_scene}, {"dressup_dresses", art::dressup_dresses},
                            {"dressup_face", art::dressup_face}});
}
