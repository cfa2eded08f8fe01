/*
 * Asks the director for its window size on each call, so factors kept from an earlier call do not
 * follow a later change of window.
 */
#include "app/screen_factors.h"

#include "engine/director/director.h"

ScreenFactors ScreenFactors::current() { return forWindow(eng::Director::instance().getWinSize()); }
