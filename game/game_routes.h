#pragma once
// The game's table of screens and its stage rows: every screen class the program is built with, on
// its route, and the stages in play order. Each program (the desktop game, the simulators) and each
// in-process test installs them before the first scene is made.
void installGameRoutes();
