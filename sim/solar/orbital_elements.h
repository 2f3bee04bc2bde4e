// A body that moves on the fixed Kepler orbit its configuration gives,
// about its parent, as the simulator moves the bodies it has elements for.
#pragma once

#include "host/api_export.h"
#include "sim/solar/body_state.h"

namespace sim {

// As a body's configuration gives them: angles from the ecliptic and equinox
// of J2000.
struct OrbitalElements {
    double epoch;  // [Julian year]
    double semi_major;  // [m]
    double eccentricity;
    double inclination;  // [rad]
    double ascending_node;  // longitude of the ascending node [rad]
    double perihelion;  // longitude of the periapsis [rad]
    double mean_longitude;  // at the epoch [rad]
};

class OAPIFUNC KeplerOrbit {
public:
    // mu: G (M_parent + m_body) [m^3/s^2]; the session starts at mjd0.
    void start(const OrbitalElements& el, double mu, double mjd0);
    // Relative to the parent at simulated time t [s]: two-body motion, no
    // precession of node or apsides.
    BodyState at(double simt) const;

private:
    OrbitalElements el_{};
    double mu_ = 0;
    double mean_motion_ = 0;  // [rad/s]
    double longitude_at_0_ = 0;  // mean longitude at the session's start [rad]
};

}  // namespace sim
