// Writes the title screen's bride: "Girl.json", "Girl.atlas" and its page.
#include "tools/kit/output.h"
#include "tools/skeleton/animation.h"
#include "tools/skeleton/atlas.h"
#include "tools/skeleton/rig.h"
#include "tools/skeleton/skeleton_json.h"

namespace {

void girl(kit::AssetWriter& out) {
    skel::Rig rig = skel::build_girl_rig();
    const kit::Box page = skel::pack(rig.regions, 1024, 2);
    skel::compose_page(rig.regions, page).save(out, "Girl.png");
    out.write("Girl.atlas", skel::atlas_text("Girl.png", rig.regions));
    out.write("Girl.json", skel::skeleton_json(rig, {skel::idle_animation(), skel::idle_blink_animation()}));
}

}  // namespace

int main(int argc, char** argv) { return kit::run_groups(argc, argv, {{"girl", girl}}); }
