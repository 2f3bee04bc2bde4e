// Radiation pressure, as the simulator applies it with its RadiationPressure
// option on: the sun's momentum flux at the vessel (from the global origin,
// which the simulator takes for the sun), dimmed by the nearest planet's
// shadow, or its moon's and its own, and turned into a force by the vessel's
// callback (by default the flux times size^2 times 1.5, on the centre).
#pragma once

#include "host/api_export.h"
#include "sim/solar/solar_system.h"
#include "sim/world/motion.h"
#include "sim/world/sunlight.h"
#include "sim/world/vessel.h"

namespace sim {

// The sunlight a vessel gets, 0 (in shadow) to 1, reckoned as the simulator
// reckons it: again only once the frame's end leaves the last estimate's
// span, 10 s (1 s near a shadow's edge), from the bodies' and the vessel's
// frame-start places.
OAPIFUNC double SunlightFactor(Sunlight& light, SolarSystem& sys, int planet, const VECTOR3& pos, double simt1);

// The sun's momentum flux at a global position [N/m^2], away from the origin.
OAPIFUNC VECTOR3 MomentumFlux(const VECTOR3& pos);

// Adds the frame's radiation force (and its moment, if the vessel's callback
// puts it off the centre) to the wrench, after the thrust and the air.
OAPIFUNC void AddRadiationForce(Vessel& v, const StepState& s, SolarSystem& sys, double simt1, Wrench& w);

}  // namespace sim
