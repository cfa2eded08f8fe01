#pragma once
// The few motions every screen and stage uses, by name. Each returns a new action to run on a node.
#include <initializer_list>

#include "engine/math/vec2.h"

namespace eng {
class Action;
class FiniteTimeAction;
class Node;
}  // namespace eng

namespace motion {

// "Without end" for the loops that count: the largest repeat count.
inline constexpr unsigned kEndless = 4294967295u;

// Breathing: scale to `low`, then to `high`, `seconds` each way, forever.
eng::Action* breathe(float low, float high, double seconds);
// The same loop counted kEndless times, for nodes whose loop follows another step in a sequence.
eng::FiniteTimeAction* breatheEndless(float low, float high, double seconds);
// Pulsing: scale up to `peak` and back to 1, `seconds` each way, then rest `pause` seconds, forever
// (the more-apps button's beat).
eng::Action* pulse(float peak, double seconds, double pause);
// A press: the scales in turn, `seconds` each (e.g. {0.9, 1, 0.9, 1} for a page arrow).
eng::FiniteTimeAction* press(std::initializer_list<float> scales, double seconds = 0.2);
// Gliding: a move in `seconds` to `to`, easing back a little at both ends.
eng::FiniteTimeAction* glide(eng::Vec2 to, double seconds);
// Sliding along a row: wait `after` seconds (a zero wait still comes first), then move in `seconds`
// to (x, the node's y as it is now).
eng::FiniteTimeAction* slideX(const eng::Node* node, float x, double seconds = 0.2, double after = 0);

}  // namespace motion
