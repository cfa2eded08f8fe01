// Writes the particle systems and the textures they use.
#include "tools/kit/output.h"
#include "tools/particles/systems.h"
#include "tools/particles/textures.h"

namespace {

// A property list carries only its texture's name, so each name set by an emitter must be saved
// here with the same spelling.
void all(kit::AssetWriter& out) {
    particles::softDotTexture(32).save(out, "particle_soft_dot.png");
    particles::puffTexture(64).save(out, "particle_puff.png");
    particles::starTexture(48).save(out, "particle_star.png");
    particles::sparkleTexture(48).save(out, "particle_sparkle.png");
    particles::snowflakeTexture(40).save(out, "particle_snowflake.png");
    particles::dropletTexture(24).save(out, "particle_droplet.png");

    // A new system needs a row here to be written. Output names need not resemble the functions:
    // starBurst() becomes complete_star_running_particle.plist.
    const std::pair<const char*, particles::Emitter> systems[] = {
        {"SnowTouch.plist", particles::snowTouch()},
        {"complete_star_running_particle.plist", particles::starBurst()},
        {"shower2.plist", particles::showerSpray()},
        {"steam.plist", particles::steam()},
        {"Glitter.plist", particles::glitter()},
        {"star_tails.plist", particles::starTail()},
        {"bl.plist", particles::sparkleBurst()},
    };
    for (const auto& [name, emitter] : systems) out.write(name, particles::toPlist(emitter));
}

}  // namespace

// Registers one group, named all, that covers textures and property lists alike.
int main(int argc, char** argv) { return kit::runGroups(argc, argv, {{"all", all}}); }
