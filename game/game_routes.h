#pragma once
// The game's table of screens: every screen class the program is built with, on its route. Each
// program (the desktop game, the simulators) and each in-process test installs it before the first
// scene is made.
void installGameRoutes();
