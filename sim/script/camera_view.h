// Where the camera of a picture stands, as a script's `view` sets it.
#pragma once

namespace sim {

// Angles about the vessel, in its own frame [deg]: azimuth from the nose (+z)
// towards the right side (+x), elevation from the x-z plane towards the top
// (+y). The camera looks at the vessel's origin from distance_m [m]; 0 puts it
// just far enough away that the whole vessel fits in the picture. The default
// is a three-quarter view from the front right, from above.
struct CameraView {
    double azimuth_deg = 35;
    double elevation_deg = 25;
    double distance_m = 0;
};

}  // namespace sim
