// What the air does to a vessel over one frame, as the simulator's flight
// model computes it for a vessel without airfoils: drag from the cross
// sections and drag coefficients projected on the airflow, a moment turning
// the nose into the airflow in pitch and yaw by the vessel's moment scales,
// and rotational drag. All from the air the last frame's end left, held for
// the frame, in the vessel frame [N, N m].
#pragma once

#include "host/api_export.h"
#include "sim/world/air.h"
#include "sim/world/motion.h"
#include "sim/world/vessel.h"

namespace sim {

// Adds them to the frame's thrust (after it, in the simulator's order). The
// mass is the frame-start mass [kg], the rates the frame-start angular
// velocity [rad/s].
OAPIFUNC void AddAirForces(const ClassCaps& caps, const SurfaceAir& air, double mass, const VECTOR3& angvel, Wrench& w);

}  // namespace sim
