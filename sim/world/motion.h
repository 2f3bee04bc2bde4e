// One frame of a vessel's motion, as the simulator runs it: the thrusters
// fire once at the frame's start, burning their propellant, then the vessel
// is propagated under gravity and the thrust held for the frame.
#pragma once

#include "host/api_export.h"
#include "sim/world/propagator.h"
#include "sim/world/step_state.h"
#include "sim/world/vessel.h"

namespace sim {

// The thrust of one frame of dt seconds, summed in the vessel frame [N, N m
// about the vessel origin]. Each thruster, in creation order, fires at its
// level clamped to 0..1; if its tank holds anything it gives its full thrust
// for the whole frame and the tank loses level x max thrust / (isp x
// efficiency) x dt (to 0 at most); if the tank is empty (or there is none)
// its level is set to 0. The moment is force x position in the component
// formula, which is the left-handed frame's r x F. The vessel's mass is not
// refreshed here: the frame is flown with its mass at the start. Ambient
// pressure [Pa] lowers the thrust of a thruster given a reference exhaust
// speed at a reference pressure, linearly, to 0 at most.
struct Wrench {
    VECTOR3 force{0, 0, 0};
    VECTOR3 torque{0, 0, 0};
};
OAPIFUNC Wrench FireThrusters(Vessel& v, double dt, double pressure = 0.0);

// The thrust and the motion of one frame: the frame's end, and the row's
// mass already refreshed after the burn. A frame of length 0 moves nothing.
OAPIFUNC FrameEnd MoveOneFrame(StepState& s, const BodiesInFrame& bodies, double dt);

// One whole frame with nothing between the motion and its end (no post-step),
// the bodies where they are now.
OAPIFUNC void Integrate(StepState& s, double dt);

}  // namespace sim
