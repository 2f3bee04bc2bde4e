// Whether the host's state can still be saved: a position, velocity,
// attitude, angular velocity, propellant mass or date that is not finite
// would be written as "nan" or "inf", which the host's own reader refuses.
#pragma once

#include <string>

#include "host/api_export.h"
#include "sim/world/propagator.h"
#include "sim/world/step_state.h"

namespace sim {

class World;

// True when every number of a vessel's state at a frame's end, and of its tanks, is finite.
bool FrameEndIsFinite(const StepState& s, const FrameEnd& end);

// What is not finite, naming the vessel and the simulated time
// ("vessel \"P\": position not finite at simulated time 2 s"), or empty
// when the vessel states and the clock are all finite.
OAPIFUNC std::string NonFiniteState(const World& world);

}  // namespace sim
