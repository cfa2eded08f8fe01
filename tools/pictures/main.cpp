// Draws the pictures of the screens around the stages and of the stages.
#include "tools/pictures/groups.h"
#include "tools/pictures/makeup_groups.h"
#include "tools/pictures/spa_groups.h"

// Each entry pairs a group's name with the function that writes its pictures through an
// AssetWriter. Declaring a new group in a header is not enough: it needs an entry here for
// `runGroups` to know it. The result of `runGroups` becomes the program's exit status.
int main(int argc, char** argv) {
    return kit::runGroups(argc, argv,
                           {{"backgrounds", art::backgrounds}, {"buttons", art::buttons}, {"bars", art::bars},
                            {"titles", art::titles}, {"levels", art::levels}, {"popup", art::popup},
                            {"hints", art::hints}, {"icon", art::desktopIcon},
                            {"spa_face", art::spaFace}, {"spa_blemishes", art::spaBlemishes},
                            {"spa_masks", art::spaMasks}, {"spa_tools", art::spaTools}, {"spa_panel", art::spaPanel},
                            {"spa_scene", art::spaScene}, {"makeup_face", art::makeupFace},
                            {"makeup_hair", art::makeupHair},
                            {"makeup_thumbs", art::makeupThumbs}, {"makeup_panel", art::makeupPanel}});
}
