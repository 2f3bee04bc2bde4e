// A body that moves on the fixed Kepler orbit its configuration gives,
// about its parent, as the simulator moves the bodies it has elements for.
#pragma once

#include "host/api_export.h"
#include "sim/solar/body_state.h"
#include "sim/solar/osculating_orbit.h"

namespace sim {

class OAPIFUNC KeplerOrbit {
public:
    // mu: G (M_parent + m_body) [m^3/s^2]; the session starts at mjd0.
    void start(const OrbitalElements& el, double mu, double mjd0);
    // Relative to the parent at simulated time t [s]: two-body motion, no
    // precession of node or apsides, in the simulator's arithmetic (its
    // mean longitude carried to the session's start unreduced).
    BodyState at(double simt) const;

private:
    OsculatingOrbit orbit_;
};

}  // namespace sim
