// Where the camera of a picture stands, as a script's `view` sets it.
#pragma once

#include "sim/text/sim_api.h"

namespace sim {

// The pictures' vertical field of view is 40 degrees: tan(20 deg). The test
// pilot gives the simulator's camera the same aperture (half of it).
inline constexpr double kTanHalfFieldOfViewY = 0.36397023426620234;
inline constexpr double kHalfFieldOfViewYDeg = 20;

// Angles about the vessel, in its own frame [deg]: azimuth from the nose (+z)
// towards the right side (+x), elevation from the x-z plane towards the top
// (+y). The camera looks at the middle of the vessel, as posed, from
// distance_m [m]; 0 puts it just far enough away that the whole vessel fits
// in the picture. By default (until a script's `view`) the angles are taken
// from the sun's direction, so that the camera looks at the vessel's sunlit
// side, a three-quarter view from 35 degrees to the side and 25 above.
struct CameraView {
    double azimuth_deg = 35;
    double elevation_deg = 25;
    double distance_m = 0;
    bool from_sun = true;  // the angles are from the sun's direction, not the nose's
};

}  // namespace sim

namespace sim {

// The view with its angles from the nose: a view from the sun's direction
// (sun_dir, a unit vector in the vessel's frame; a zero vector leaves the
// angles as they are) has the sun's own azimuth and elevation added, the
// elevation held within 89 degrees of level. Both hosts aim by it.
SIMAPI CameraView FromNose(const CameraView& view, const VECTOR3& sun_dir);

}  // namespace sim
