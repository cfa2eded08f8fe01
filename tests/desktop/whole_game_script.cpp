// The whole-game play as a script, for playing it outside the simulator's own tests, and the checks
// of its screenshots:
//   whole_game_script              prints the script the simulator's whole-game play-through plays
//   whole_game_script --scenes     prints the screens it passes through, one a line
//   whole_game_script --check DIR  checks the screenshots in DIR, named as its shot lines name them:
//                                  one line for each fault, exit status 1 when there is any
#include <cstdio>
#include <string>

#include "tests/stages/support/game_script.h"

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (argc == 1) {
        std::fputs(gameScripts::wholeGame().c_str(), stdout);
        return 0;
    }
    if (argc == 2 && mode == "--scenes") {
        for (const auto& scene : gameScripts::kWholeGameScenes) std::printf("%s\n", scene.c_str());
        return 0;
    }
    if (argc == 3 && mode == "--check") {
        const auto faults = gameScripts::shotFaults(argv[2]);
        for (const auto& fault : faults) std::printf("%s\n", fault.c_str());
        return faults.empty() ? 0 : 1;
    }
    std::fprintf(stderr, "usage: whole_game_script [--scenes | --check DIR]\n");
    return 2;
}
