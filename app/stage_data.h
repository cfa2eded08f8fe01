#pragma once
// How much of a stage's data (its pictures and sounds) has arrived, where a host fetches it apart
// from the rest: the web page loads each stage's pack in the background after its first frame. The
// loading screen between stages fills its bar no further than this, so it waits for the pack there.
#include "app/routing.h"

// 0 to 1 of the route's data; 1 means everything is there.
using StageDataProgress = float (*)(Route route);

// Where the progress comes from; none (the default, as in the simulator and the desktop game)
// means every stage's data is always there.
void setStageDataProgress(StageDataProgress progress);
float stageDataProgress(Route route);
