// The pull of the solar system on a vessel, as the simulator sums it: point
// masses, G times each body's configured mass over the distance squared.
#pragma once

#include "host/api_export.h"
#include "host/types.h"

namespace sim {

// The simulator's constant of gravitation [m^3/(kg s^2)] and the sun's mass
// as its Sun.cfg gives it [kg].
constexpr double kGravitation = 6.67259e-11;
constexpr double kSunMass = 1.9889194444e30;

// The gravitational acceleration [m/s^2] at a global position. frame_fraction
// (0 at the frame's start, 1 at its end) says when within the frame, for
// bodies that move; the sun stands at the global origin.
OAPIFUNC VECTOR3 Gravity(const VECTOR3& pos, double frame_fraction);

}  // namespace sim
