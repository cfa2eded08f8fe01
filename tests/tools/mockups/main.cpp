// stage_mockups DIR: writes DIR/makeup_mockup.png and DIR/spa_mockup.png from the asset folder the
// build names; stage_mockups --looks DIR writes the look sheets DIR/looks_*.png instead; status 1 when
// one could not be written.
#include <cstdio>
#include <string>

#include "tests/tools/mockups/mockups.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--looks") return writeLookSheets(argv[2]) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: stage_mockups [--looks] DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    for (auto [name, write] : {std::pair{"makeup_mockup.png", &writeMakeupMockup}, std::pair{"spa_mockup.png", &writeSpaMockup}}) {
        const std::string path = dir + "/" + name;
        if (write(path)) std::printf("wrote %s\n", path.c_str());
        else {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
