// Every rotation the reference host builds from angles, and the angles it
// reads back from a rotation: the one place where the host calls the sine,
// cosine and inverse trigonometric functions.
#pragma once

#include "host/api_export.h"
#include "sim/math/math.h"

namespace sim {

constexpr double kRadPerDeg = 0.017453292519943295;

// Right-hand rotation by angle [rad] about a unit axis (Rodrigues).
OAPIFUNC Mat3 rotation(const VECTOR3& axis, double angle);

// The attitude (vessel frame to global) of a scenario's AROT angles
// (alpha, beta, gamma) [rad], as the simulator builds it:
// R = Rx(-alpha) Ry(-beta) Rz(-gamma), first row (cos b cos g, cos b sin g, -sin b).
OAPIFUNC Mat3 AttitudeFromAngles(const VECTOR3& alpha_beta_gamma);
// The AROT angles [rad] the simulator saves for an attitude:
// (atan2(m23, m33), -asin(m13), atan2(m12, m11)), beta in [-pi/2, pi/2].
OAPIFUNC VECTOR3 AnglesFromAttitude(const Mat3& R);

}  // namespace sim
