// Encke's method as the simulator runs it at high time acceleration. When a
// frame covers more than 1/100 of the vessel's orbit about its reference
// body (|v| dt / (2 pi r), relative to the body) and that body gives more
// than 95 % of the pull of all the bodies on it, the vessel does not take
// the Runge-Kutta step: it moves on the conic about that body through its
// state (rectified every frame), perturbed only by the frame's thrust. As in
// the simulator, the perturbation leaves out the other bodies' pull, takes
// the thrust in the global axes as if the vessel were not turned, and its
// thirteen stages each build on the stages before the one just before them;
// the attitude turns over the same stages under the moment alone, without
// the gyroscopic terms.
#pragma once

#include "host/api_export.h"
#include "sim/world/propagator.h"
#include "sim/world/step_state.h"
#include "sim/world/vessel.h"

namespace sim {

// The share of the vessel's orbit about its reference body that a frame of
// dt seconds covers: |v| dt / (2 pi r), relative to the body at the frame's start.
OAPIFUNC double OrbitShare(const StepState& s, const Vessel& v, SolarSystem& system, double dt);

// Whether this frame of dt seconds is flown by Encke's method.
OAPIFUNC bool TakesEncke(const StepState& s, const Vessel& v, SolarSystem& system, double dt);

// The frame's end by Encke's method over the frame's times, the bodies where
// the frame puts them.
// The row's sums take the end at once (the simulator flushes them), and its
// stored acceleration the end's; its stored angular acceleration stays.
OAPIFUNC FrameEnd EnckeFrame(StepState& s, Vessel& v, const HeldForces& held, const BodiesInFrame& bodies);

}  // namespace sim
