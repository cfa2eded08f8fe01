#include "app/stage_data.h"

#include <algorithm>

namespace {
StageDataProgress source = nullptr;
}

void setStageDataProgress(StageDataProgress progress) { source = progress; }

// Clamped, so a source that answers 1.2 still gives 1.
float stageDataProgress(Route route) { return source ? std::clamp(source(route), 0.0f, 1.0f) : 1.0f; }
