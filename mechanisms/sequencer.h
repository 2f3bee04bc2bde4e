// Moving the deployable mechanisms, one simulation step at a time.
#pragma once

#include "module/vantrel.h"

namespace vantrel {

// Travel per second of simulated time, the same for every mechanism [1/s].
inline constexpr double MECH_RATE = 0.05;

// Advances one mechanism (status a MECH_ code, position 0 retracted to 1
// deployed) by a step of simdt seconds. Returns true when the mechanism is in
// motion, so that its animation is to be set to the position; at rest (a
// status below MECH_RETRACTING) nothing changes. The status switches to its
// end state on the step after the one in which the position reached its limit.
bool StepMechanism(int& status, double& pos, double simdt);

}  // namespace vantrel

// The step's length, kept for the next tracking step [s]; inline, as the
// post-step calls it every frame.
inline void Vantrel::KeepStepLength(double simdt) { last_simdt = simdt; }
