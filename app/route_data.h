#pragma once
// How much of a screen's data (its pictures and sounds) has arrived, where a host fetches it apart
// from the rest: the web page starts with the first loading screen's files and loads the front
// end's and each stage's pack in the background. The first loading screen and the loading screen
// between stages fill their bars no further than this, so they wait there for what comes next.
#include "app/routing.h"

// 0 to 1 of the route's data; 1 means everything is there.
using RouteDataProgress = float (*)(Route route);

// Where the progress comes from; none (the default, as in the simulator and the desktop game)
// means every screen's data is always there.
void setRouteDataProgress(RouteDataProgress progress);
float routeDataProgress(Route route);
