/*
 * Passes configured elements to the conic once in start, before at evaluates it for given times.
 */
#include "sim/solar/orbital_elements.h"

namespace sim {

void KeplerOrbit::start(const OrbitalElements& el, double mu, double mjd0) { orbit_.set_elements(el, mu, mjd0); }

BodyState KeplerOrbit::at(double simt) const {
    BodyState s;
    orbit_.pos_vel(simt, s.pos, s.vel);
    return s;
}

}  // namespace sim
