/*
 * Asks the installed source for a route's progress and clamps it to 0 to 1; without a source it
 * answers 1.
 */
#include "app/route_data.h"

#include <algorithm>

namespace {
RouteDataProgress source = nullptr;
}

void setRouteDataProgress(RouteDataProgress progress) { source = progress; }

float routeDataProgress(Route route) { return source ? std::clamp(source(route), 0.0f, 1.0f) : 1.0f; }
