#include "app/version.h"

// The build passes the project's version to this file alone, so a new version recompiles only it.
const char* gameVersion() { return BRIDE_VERSION; }
