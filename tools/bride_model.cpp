#include "tools/bride_model.h"
