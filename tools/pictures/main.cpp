// Draws the pictures of the screens around the stages.
#include "tools/pictures/groups.h"

int main(int argc, char** argv) {
    return kit::run_groups(argc, argv,
                           {{"backgrounds", art::backgrounds}, {"buttons", art::buttons}, {"bars", art::bars},
                            {"titles", art::titles}, {"levels", art::levels}, {"popup", art::popup},
                            {"hints", art::hints}});
}
