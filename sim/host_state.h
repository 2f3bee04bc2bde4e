// The host's own lines of a vessel's scenario block: position, velocity,
// attitude, angular velocity, propellant and status.
#pragma once

#include "host/types.h"
#include "sim/world.h"

namespace sim {

// Applies a line if it is one of the host's keys; other lines are ignored. A
// host line that does not read is reported through the load status (when it
// is the host's LoadStatus) with its file and line.
void ParseHostStateLine(Vessel& v, const char* line, void* status);
// Writes the host's lines after the vessel's own.
void WriteHostState(const Vessel& v, FILEHANDLE scn);

// Attitude angles [rad] of R = Rz(gamma) Ry(beta) Rx(alpha), and back.
OAPIFUNC Mat3 AttitudeFromAngles(const VECTOR3& alpha_beta_gamma);
OAPIFUNC VECTOR3 AnglesFromAttitude(const Mat3& R);

}  // namespace sim
