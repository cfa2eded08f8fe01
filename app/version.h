#pragma once
// The game's version, as the build names it (the project version in CMake).

// "1.0.0"
const char* gameVersion();
