/*
 * Converts the stored window points through the director on each call, so nothing in design units
 * is cached here.
 */
#include "engine/events/touch.h"

#include "engine/director/director.h"

namespace eng {

Vec2 Touch::getLocation() const { return Director::instance().convertToGL(locationInView); }
Vec2 Touch::getPreviousLocation() const { return Director::instance().convertToGL(previousLocationInView); }
Vec2 Touch::getStartLocation() const { return Director::instance().convertToGL(startLocationInView); }

}  // namespace eng
