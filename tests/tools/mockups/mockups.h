#pragma once
// Mock-ups of stages drawn from the generated pictures, for a person to review: each writes one PNG
// sheet at `path` and says whether it could.
#include <string>

bool writeMakeupMockup(const std::string& path);
bool writeSpaMockup(const std::string& path);
