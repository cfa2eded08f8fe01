// Writes the particle systems and the textures they use.
#include "tools/kit/output.h"
#include "tools/particles/systems.h"
#include "tools/particles/textures.h"

namespace {

void all(kit::AssetWriter& out) {
    particles::soft_dot_texture(32).save(out, "particle_soft_dot.png");
    particles::puff_texture(64).save(out, "particle_puff.png");
    particles::star_texture(48).save(out, "particle_star.png");
    particles::sparkle_texture(48).save(out, "particle_sparkle.png");
    particles::snowflake_texture(40).save(out, "particle_snowflake.png");
    particles::droplet_texture(24).save(out, "particle_droplet.png");

    const std::pair<const char*, particles::Emitter> systems[] = {
        {"SnowTouch.plist", particles::snow_touch()},
        {"complete_star_running_particle.plist", particles::star_burst()},
        {"shower2.plist", particles::shower_spray()},
        {"steam.plist", particles::steam()},
        {"Glitter.plist", particles::glitter()},
        {"star_tails.plist", particles::star_tail()},
        {"bl.plist", particles::sparkle_burst()},
    };
    for (const auto& [name, emitter] : systems) out.write(name, particles::to_plist(emitter));
}

}  // namespace

int main(int argc, char** argv) { return kit::run_groups(argc, argv, {{"all", all}}); }
