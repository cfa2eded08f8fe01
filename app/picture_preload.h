#pragma once
// The pictures of the screen a child is likely to open next, decoded a slice a frame while this one
// shows, so that the frame that builds it does not wait for them.
#include <initializer_list>

#include "app/routing.h"

// Asks for the pictures of these routes' screens (their rows of the route table), in order; it
// replaces what the last screen asked for.
void preloadPicturesOf(std::initializer_list<Route> routes);

// From now on every frame that does not change the scene decodes them for a bounded slice of time,
// and lets go of the pictures that neither the screen shown nor the next ones need.
void decodePicturesEachFrame();
