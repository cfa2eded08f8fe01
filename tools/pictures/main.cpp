// Draws the pictures of the screens around the stages and of the stages.
#include "tools/pictures/dressup_groups.h"
#include "tools/pictures/groups.h"
#include "tools/pictures/makeup_groups.h"
#include "tools/pictures/mehndi_groups.h"
#include "tools/pictures/spa_groups.h"

// Hands the command line unchanged to the group runner, together with a table that pairs each
// group's name with the function that draws it, and returns the runner's result as the process's
// exit status.
int main(int argc, char** argv) {
    // A group added to one of the headers also needs an entry here, since this table is all that
    // ties a name to its function. The names are not file names: makeup_panel, for example, saves
    // makeupBg.png, Panel_Hair.png and more through the writer it is given.
    return kit::runGroups(argc, argv,
                           {{"backgrounds", art::backgrounds}, {"buttons", art::buttons}, {"bars", art::bars},
                            {"titles", art::titles}, {"levels", art::levels}, {"popup", art::popup},
                            {"hints", art::hints}, {"keepsake", art::keepsake},
                            {"spa_face", art::spaFace}, {"spa_blemishes", art::spaBlemishes},
                            {"spa_masks", art::spaMasks}, {"spa_tools", art::spaTools}, {"spa_panel", art::spaPanel},
                            {"spa_scene", art::spaScene}, {"makeup_face", art::makeupFace},
                            {"makeup_hair", art::makeupHair},
                            {"makeup_thumbs", art::makeupThumbs}, {"makeup_panel", art::makeupPanel},
                            {"dressup_scene", art::dressupScene}, {"dressup_dresses", art::dressupDresses},
                            {"dressup_face", art::dressupFace}, {"dressup_items", art::dressupItems},
                            {"mehndi_scene", art::mehndiScene},
                            {"mehndi_hand", art::mehndiHand},
                            {"mehndi_leg", art::mehndiLeg}});
}
