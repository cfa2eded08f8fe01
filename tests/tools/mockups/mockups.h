#pragma once
// Mock-ups of stages drawn from the generated pictures, for a person to review: each writes one PNG
// sheet at `path` and says whether it could.
#include <string>

bool writeMakeupMockup(const std::string& path);
bool writeSpaMockup(const std::string& path);
// The look sheets: every hair at both stages' scales, every necklace, nose ring and eyeshadow as the
// makeup stage shows it; one PNG each, `dir`/looks_*.png.
bool writeLookSheets(const std::string& dir);
