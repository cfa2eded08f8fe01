// Writes the title screen's bride: "Girl.json", "Girl.atlas" and its page.
#include "tools/kit/output.h"
#include "tools/skeleton/animation.h"
#include "tools/skeleton/atlas.h"
#include "tools/skeleton/rig.h"
#include "tools/skeleton/skeleton_json.h"

namespace {

// Packing has to come before the page and the atlas text, because both use the positions it stores
// in rig.regions. The page name inside the atlas must match the name the picture is saved under.
void girl(kit::AssetWriter& out) {
    skel::Rig rig = skel::buildGirlRig();
    const kit::Box page = skel::pack(rig.regions, 1024, 2);
    skel::composePage(rig.regions, page).save(out, "Girl.png");
    out.write("Girl.atlas", skel::atlasText("Girl.png", rig.regions));
    out.write("Girl.json", skel::skeletonJson(rig, {skel::idleAnimation(), skel::idleBlinkAnimation()}));
}

}  // namespace

int main(int argc, char** argv) { return kit::runGroups(argc, argv, {{"girl", girl}}); }
