// Rigid-body motion of a vessel over one step: thrust from the host's group
// controls, propellant use, the sun's gravity and Euler's rotation equations.
#pragma once

#include "host/api_export.h"
#include "sim/world/step_state.h"
#include "sim/world/vessel.h"

namespace sim {

// Gravitational parameter of the sun [m^3/s^2]; the sun sits at the global origin.
constexpr double kGmSun = 1.32712440018e20;

// Force and torque in the vessel frame [N, N m about the vessel origin]. The
// host's frames are left-handed (x right, y up, z forward), as the
// simulator's are, and so are its rotations and cross products: a positive
// rate about x lifts the nose (+z toward +y), about y turns it left (toward
// -x), about z banks right (+y toward +x).
struct Wrench {
    VECTOR3 force{0, 0, 0};
    VECTOR3 torque{0, 0, 0};
};

// The thrust of one step of dt seconds, and the propellant it burns: each
// thruster fires at the combined level of the groups it serves (clamped to 1),
// F = level x max thrust, with a flow of F / (isp x efficiency); a tank that
// cannot feed the whole step gives its thrusters the share it holds. Nothing
// while every control level is 0.
OAPIFUNC Wrench BurnThrusters(Vessel& v, double dt);

// The sun's gravitational acceleration at a global position [m/s^2].
OAPIFUNC VECTOR3 SunGravity(const VECTOR3& pos);

// Advances position, velocity, attitude and angular velocity by dt seconds.
OAPIFUNC void Integrate(StepState& s, double dt);

}  // namespace sim
