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

// Where the bodies are over one frame: the sun's global position at its
// start and at its end [m]; within the frame it moves along the line between.
struct BodiesInFrame {
    VECTOR3 sun0{0, 0, 0};
    VECTOR3 sun1{0, 0, 0};
};

// The gravitational acceleration [m/s^2] at a global position, frame_fraction
// (0 at the frame's start, 1 at its end) of the way through the frame.
OAPIFUNC VECTOR3 Gravity(const VECTOR3& pos, const BodiesInFrame& bodies, double frame_fraction);

}  // namespace sim
